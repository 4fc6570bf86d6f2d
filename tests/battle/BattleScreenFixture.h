#pragma once
// The hero battle screen opened from the packed templates over the battle
// scene, with a scene-monster record whose monster awards 30 gems and 500
// gold and a 20 % buff for 60 s.
#include <vector>

#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/SceneMonster.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

class BattleScreenFixture : public HeroBattleFixture {
 protected:
  Korvel::BattlePanel_PVP_Battle* Open(const std::vector<int>& owned, Korvel::BattleType kind);
  // One-click lineup and fight, then the splash's frames until the battle runs.
  bool StartFight(Korvel::BattlePanel_PVP_Battle* panel);
  static Korvel::BattleCommonData& Common();
  static std::vector<int32_t> Saved(const Korvel::NetArray<int32_t>& a);

  Korvel::SceneMonster_Data data_;
};

}  // namespace korvel::test
