#pragma once
// One tree on a spot of a wild-resource group, made from the pooled "Tree".
// It holds a number of wood units, shows a smaller level model as units are
// taken, turns into a stump when used up and regrows after its cool-down.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/tables/sheets/ResourceSpawner.h"

namespace Korvel {

class AIWaiter_Timberjack;
class WildResGroup;

class WildResTab : public engine::Component {
 public:
  std::string TypeName() const override { return "WildResTab"; }

  float refreshCD = 0;  // seconds to regrowth, counted while used up
  engine::Ref<AIWaiter_Timberjack> curAi_Collect;  // the timberjack that claimed it
  float disSort = 0;                                // distance to the choosing timberjack
  engine::Ref<WildResGroup> wildResGroup;
  const ResourceSpawner_PropertyBase* Res_proper = nullptr;
  int32_t resMun = 0;
  int32_t resMun_max = 0;
  // The level models, full tree first: the children in reverse order, so
  // the last entry (the first child) is the stump.
  std::vector<engine::Ref<engine::GameObject>> model_lv;
  engine::Ref<engine::Transform> collectPos;  // where a timberjack stands to chop
  std::vector<engine::Ref<engine::Animator>> animators;  // of each child, in child order
  engine::Ref<engine::Animator> animator;
  int32_t curModelIndex = 0;

  // First growth on a spot of the group, of the given kind.
  void OnInit(WildResGroup* group, const ResourceSpawner_PropertyBase* row);
  // Growth: new wood units, the full tree shown.
  void OnInit();
  // Takes one unit; true when that used the tree up.
  bool Collected();
  void PlayTreeHitAnimta();
  // Used up: a stump until it regrows.
  bool die() const { return die_; }
  bool IsFree() const { return !die_ && !curAi_Collect; }

  // Counts the regrowth down; a standing tree rests, and the felling wakes it.
  void Update() override;

 private:
  void ShowOnly(size_t model);
  bool die_ = false;
};

}  // namespace Korvel
