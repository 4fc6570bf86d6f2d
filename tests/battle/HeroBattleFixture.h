#pragma once
// The hero battle scene from the packed content beside a new game that owns
// the shipped heroes it names, with the arena team rows of the packed sheets.
#include <optional>
#include <vector>

#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/HeroicBattleMgr.h"
#include "tests/shop/town/TownTest.h"

namespace korvel::test {

class HeroBattleFixture : public TownTest {
 protected:
  // A new game owning the heroes, and the battle scene set up for the kind
  // (for the arena, with ArenaOpponent).
  Korvel::HeroicBattleMgr* Scene(const std::vector<int>& owned, Korvel::BattleType kind = Korvel::BattleType::B_PVP);
  // An unlocked arena of the player and one robot, both at 1000 points and of
  // power 0, the robot chosen.
  static void ArenaOpponent();
  // Puts each hero on its slot, as the battle screen does for the saved lineup.
  void Lineup(const std::vector<int>& heroes);
  // An arena team of the given heroes, every one from the same arena row.
  void Opponents(const std::vector<int>& heroes, int arenaRow = 0);
  Korvel::AiBattle_ShopManager* Mine(int slot) const;
  // Sure numbers: no dodge, parry, crit or defence unless a test asks.
  static void Plain(Korvel::AiBattle_Base* u, int32_t hit = 100, int32_t hp = 100000);
  // The health a unit has lost.
  static int32_t Lost(const Korvel::AiBattle_Base* u) { return u->battleInfo.maxHp - u->battleInfo.curHp; }
  Korvel::AiBattle_ShopManager* Theirs(int index) const;
  // The arena's result screen: whether it shows a win; none while it is not showing.
  static std::optional<bool> ArenaResult();
  // Runs frames of 1/60 s until the arena shows a result or the seconds run out.
  bool FightUntilResult(float seconds);

  Korvel::HeroicBattleMgr* mgr_ = nullptr;
};

}  // namespace korvel::test
