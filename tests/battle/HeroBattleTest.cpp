// The hero battle through its manager, as the battle screen drives it: the
// lineup, both sides, the fight to its end and its result, and the reset.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

using namespace Korvel;

namespace {

struct Outcome {
  std::vector<bool> results;
  std::map<int32_t, BigInt> harm;
  int frames = 0;
  bool operator==(const Outcome&) const = default;
};

}  // namespace

class HeroBattleTest : public HeroBattleFixture {
 protected:
  // Five heroes with their soldiers against an arena team of five, from a seed.
  Outcome FiveAgainstFive(uint64_t seed) {
    engine::Random::SeedGlobal(seed);
    GlobalFunction::arenaChallengeResults().clear();
    Scene({1, 2, 3, 4, 5});
    Lineup({1, 2, 3, 4, 5});
    Opponents({4, 5, 6, 7, 8});
    mgr_->BeginBattle();
    Outcome out;
    std::map<int32_t, BigInt> harm;
    for (; out.frames < 60 * 240 && GlobalFunction::arenaChallengeResults().empty(); ++out.frames) {
      if (HeroicBattleMgr::BeginSceneBattle()) harm = mgr_->Role_Harm;
      Frames(1);
    }
    out.results = GlobalFunction::arenaChallengeResults();
    out.harm = harm;
    return out;
  }
};

TEST_F(HeroBattleTest, FiveAgainstAnArenaTeamEndThreeSecondsAfterOneSideFallsIdenticallyForASeed) {
  const Outcome first = FiveAgainstFive(7);
  ASSERT_EQ(first.results.size(), 1u) << "one recorded result";
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  EXPECT_TRUE(mgr_->All_Emeny.empty());
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  for (const auto& slot : mgr_->All_heroic) EXPECT_FALSE(slot);
  EXPECT_FALSE(first.harm.empty());

  FreshTown();
  const Outcome again = FiveAgainstFive(7);
  EXPECT_EQ(again, first);
}

}  // namespace korvel::test
