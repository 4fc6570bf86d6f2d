#pragma once
// A group of tree spots (the group node's children); spot k carries tree k.
#include <vector>

#include "engine/core/Component.h"
#include "game/tables/sheets/ResourceSpawner.h"

namespace Korvel {

class WildResTab;

class WildResGroup : public engine::Component {
 public:
  using Rows = std::vector<const ResourceSpawner_PropertyBase*>;

  WildResGroup() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WildResGroup"; }

  std::vector<engine::Ref<engine::Transform>> resPos;
  std::vector<engine::Ref<WildResTab>> wildResTabList;
  Rows ResourceSpawnerArr;  // the kinds of its pod

  void OnInit(const Rows& rows);
  // Plants a tree on every spot that has none.
  void UnlockWildRes();
  // Takes the tree off the list and back to the pool.
  void CollectedEnd(WildResTab* tab);
};

}  // namespace Korvel
