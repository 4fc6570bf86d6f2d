#pragma once
// A wandering scene monster of the town as it runs: its saved record, where
// it stands, its tappable base and the rows it was drawn from.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/save/records/SceneMonsterSave.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/SceneMonsterEvent.h"
#include "game/tables/sheets/SceneMonsterGroup.h"

namespace Korvel {

class SceneMonsterBase;

struct SceneMonster {
  SceneMonster_Data* sceneMonster_Data = nullptr;  // the entry of the chapter's save
  engine::Ref<engine::Transform> pos;              // its spawn point
  engine::Ref<SceneMonsterBase> sceneMonsterModel;
  SceneMonsterEvent_PropertyBase sceneMonsterEvent_Proper;  // the event row in force when it appeared
  SceneMonsterGroup_PropertyBase sceneMonsterGroup_Proper;
  Monster_PropertyBase monster_proper;
};

// Present in the monster's body templates; it holds nothing and does nothing.
class MonsterWander_Check : public engine::Component {
 public:
  MonsterWander_Check() { DisableFrameCalls(); }
  std::string TypeName() const override { return "MonsterWander_Check"; }
};

}  // namespace Korvel
