/*
 * Each factory builds a slot with a single reference set, hero or monster, and leaves the other
 * fields at their empty defaults.
 */
#include "game/battle/BattleUnit.h"

#include "game/battle/AiBattle_ShopManager.h"

namespace Korvel {

std::shared_ptr<BattleUnit> BattleUnit::OfHero(AiBattle_ShopManager* hero) {
  auto unit = std::make_shared<BattleUnit>();
  unit->Ai_heroic = hero;
  return unit;
}

std::shared_ptr<BattleUnit> BattleUnit::OfMonster(AiBattle_Base* monster) {
  auto unit = std::make_shared<BattleUnit>();
  unit->Ai_monster = monster;
  return unit;
}

}  // namespace Korvel
