#pragma once
// One slot of a side in the hero battle: a hero with the soldiers it leads,
// or one monster.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Korvel {

class AiBattle_ShopManager;
class AiBattle_Soldier;
class AiBattle_Base;

struct BattleUnit {
  engine::Ref<AiBattle_ShopManager> Ai_heroic;
  std::vector<engine::Ref<AiBattle_Soldier>> AllAi_soldier;
  engine::Ref<AiBattle_Base> Ai_monster;

  static std::shared_ptr<BattleUnit> OfHero(AiBattle_ShopManager* hero);
  static std::shared_ptr<BattleUnit> OfMonster(AiBattle_Base* monster);
};

}  // namespace Korvel
