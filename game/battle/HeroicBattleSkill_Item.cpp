#include "game/battle/HeroicBattleSkill_Item.h"

#include "game/battle/AiBattle_ShopManager.h"

namespace Korvel {

void HeroicBattleSkill_Item::OnClick() {
  AiBattle_ShopManager* hero = ai.get();
  if (!hero) return;
  const BattleState s = hero->battleState();
  if (s == BattleState::Ai_Skill || s == BattleState::Ai_Skill2 || s == BattleState::Ai_Death) return;
  if (hero->battleInfo.skillCd > 0) return;
  hero->PlaySkill_UiCommand(this);
}

}  // namespace Korvel
