#pragma once
// A hero's skill button on the battle screen. Here: the cast its click
// makes; its looks (frame, fills, countdown) come with the battle screen's
// items, so the unit's notices change nothing yet.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Korvel {

class AiBattle_ShopManager;

class HeroicBattleSkill_Item : public engine::Component {
 public:
  HeroicBattleSkill_Item() { DisableFrameCalls(); }
  std::string TypeName() const override { return "HeroicBattleSkill_Item"; }

  engine::Ref<AiBattle_ShopManager> ai;

  // Casts only when the hero is neither casting nor dead and its cooldown has run out.
  void OnClick();
  void SkillOver() {}
  void OnDeath() {}
};

}  // namespace Korvel
