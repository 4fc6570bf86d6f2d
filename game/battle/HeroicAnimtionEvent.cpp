/*
 * Calls the battle unit on the model's parent when a clip reaches one of its named events. The
 * unit is looked up in Onint and, while none is bound, again in every Update, and OnAnimationEvent
 * finds the unit's method in a table of names.
 */
#include "game/battle/HeroicAnimtionEvent.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/AiBattle_Base.h"
#include "game/battle/EnemyAnimaEvent.h"

namespace Korvel {

AiBattle_Base* HeroicAnimtionEvent::UnitOnParent() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->GetComponent<AiBattle_Base>() : nullptr;
}

void HeroicAnimtionEvent::Onint() {
  ai = UnitOnParent();
  // Without a unit the model is left to the monster relay beside it. With no such relay this one
  // stays, and Update binds it once the model has been put under a unit.
  if (!ai && GetComponent<EnemyAnimaEvent>()) engine::DestroyImmediate(this);
}

void HeroicAnimtionEvent::Update() {
  if (!ai) ai = UnitOnParent();
}

void HeroicAnimtionEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
  AiBattle_Base* unit = ai.get();
  // Events that come before a unit is bound are dropped, not kept for later.
  if (!unit) return;
  using Op = void (AiBattle_Base::*)();
  // Several names lead to one method because clips name the same moment differently: Atk_hit,
  // Act1_hit and Atk1_hit all call Act1_hit. Case counts, which is why Skill1_hit and Skill1_Hit
  // both stand here.
  static constexpr std::pair<std::string_view, Op> kEvents[] = {
      {"Atk_hit", &AiBattle_Base::Act1_hit},          {"Act1_hit", &AiBattle_Base::Act1_hit},
      {"Atk1_hit", &AiBattle_Base::Act1_hit},         {"Atk_Eff", &AiBattle_Base::PlayAct1Eff},
      {"PlayAct1Eff", &AiBattle_Base::PlayAct1Eff},   {"Atk_Over", &AiBattle_Base::Act1_Over},
      {"Act1_Over", &AiBattle_Base::Act1_Over},       {"Atk1_Over", &AiBattle_Base::Act1_Over},
      {"Atk2_hit", &AiBattle_Base::Act2_hit},         {"Act2_hit", &AiBattle_Base::Act2_hit},
      {"Atk2_Eff", &AiBattle_Base::PlayAct2Eff},      {"PlayAct2Eff", &AiBattle_Base::PlayAct2Eff},
      {"Atk2_Over", &AiBattle_Base::Act2_Over},       {"Act2_Over", &AiBattle_Base::Act2_Over},
      {"Die", &AiBattle_Base::DieOver},               {"DieOver", &AiBattle_Base::DieOver},
      {"Skill1_Eff", &AiBattle_Base::PlaySkill1Eff},  {"PlaySkill1Eff", &AiBattle_Base::PlaySkill1Eff},
      {"Skill1_hit", &AiBattle_Base::Skill1Hit},      {"Skill1Hit", &AiBattle_Base::Skill1Hit},
      {"Skill1_Hit", &AiBattle_Base::Skill1Hit},      {"Skill1_Over", &AiBattle_Base::Skill1Over},
      {"Skill1Over", &AiBattle_Base::Skill1Over},     {"PlaySkill2Eff", &AiBattle_Base::PlaySkill2Eff},
      {"Skill2Hit", &AiBattle_Base::Skill2Hit},       {"Skill2Over", &AiBattle_Base::Skill2Over},
  };
  // The first match ends the search, and a name outside the table has no effect.
  for (const auto& [name, op] : kEvents)
    if (e.functionName == name) return (unit->*op)();
}

}  // namespace Korvel
