// The arena's second and its day: the reward countdowns, the refresh
// cooldown, the drifts of an arena day, the new day's challenges; tickets,
// the player's ladder power, the unlock and the home screen's arena dot.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "game/battle/BattlePanel_PVP_DailyRewards.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Unlock.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/time/TimeHelp.h"
#include "game/guide/GuideMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/HomeScreenPanel.h"
#include "tests/battle/arena/ArenaFixture.h"

namespace korvel::test {

using namespace Korvel;
using namespace std::chrono;

namespace {

// 10 June 2026, 15:00 (the tests run in UTC): 9 hours left of the day.
const engine::WallClock::TimePoint kAfternoon = sys_days{year{2026} / 6 / 10} + hours{15};
constexpr int kLeftToday = 9 * 3600;

class ArenaClockTest : public ArenaFixture {
 protected:
  ArenaClockTest() {
    engine::WallClock::UseFixed(kAfternoon);
    // Each drift lifts a robot level with the player by one point.
    WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,100000],"RefreshByCoef":1,"RefreshByFloat":[0,0],
                                     "RefreshByPowerCoef":0,"RefreshByPowerFloat":[0,0]}])");
  }
  ~ArenaClockTest() override { engine::WallClock::UseSystem(); }

  // The player and one robot at 1000 points, the countdowns far off.
  ArenaRankData& Running() {
    ArenaRankData& arena = Arena();
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, 1000, 100, "me", 1, true));
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 2, 1000, 100, "robot", 1, false));
    arena.DailyRewardTime = arena.CompetitionSeasonTime = 100000;
    arena.lastOfflineTime = GameNow();
    return arena;
  }
  int Drifts() { return Entry(1).robotScore - 1000; }
  // A 30-day monthly card bought the given days before today's midnight.
  static void BuyCard(int daysAgo) {
    StoreDataSave& store = *PlayerDataMgr::Ins()->data->storeDataSave;
    store.monthlyCard = true;
    store.monthlyCardMaxDay = 30;
    store.monthlyCardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(kAfternoon) - hours{24 * daysAgo});
  }
};

// The count stops at the day's refreshes: a period past them neither drifts
// nor counts (a count above them is one the save's check would mend).
TEST_F(ArenaClockTest, TheDayDriftsAtTheEndOfEachPeriodButTheLast) {
  ArenaRankData& arena = Running();
  struct Step {
    int seconds, drifts, count;
  } steps[] = {{599, 0, 0}, {1, 1, 1}, {599, 1, 1}, {1, 2, 2}, {600, 2, 3}, {600, 2, 3}};
  for (const Step& s : steps) {
    for (int i = 0; i < s.seconds; ++i) ArenaLadder::OneSecondTimer();
    EXPECT_EQ(Drifts(), s.drifts);
    EXPECT_EQ(arena.robotUpdateCount, s.count);
  }
  EXPECT_EQ(arena.robotUpdateTime, 0);
  EXPECT_EQ(arena.DailyRewardTime, 100000 - 2400);
}

TEST_F(ArenaClockTest, CountdownsSetTheirRewardsAndRestartWhileTheRefreshCooldownStopsAtMinusOne) {
  ArenaRankData& arena = Running();
  arena.DailyRewardTime = 2;
  arena.CompetitionSeasonTime = 1;
  arena.matchFlashTime = 1;
  ArenaLadder::OneSecondTimer();
  EXPECT_FALSE(arena.CanGetDailyReward);
  EXPECT_EQ(arena.DailyRewardTime, 1);
  EXPECT_TRUE(arena.CanGetSeasonReward);
  EXPECT_EQ(arena.CompetitionSeasonTime, kLeftToday + 6 * 86400);
  EXPECT_EQ(arena.matchFlashTime, 0);
  ArenaLadder::OneSecondTimer();
  EXPECT_TRUE(arena.CanGetDailyReward);
  EXPECT_EQ(arena.DailyRewardTime, kLeftToday);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_DailyRewards>()) << "the ladder screen is closed";
  ArenaLadder::OneSecondTimer();
  EXPECT_EQ(arena.DailyRewardTime, kLeftToday) << "a waiting reward stops its countdown";
  EXPECT_EQ(arena.CompetitionSeasonTime, kLeftToday + 6 * 86400);
  EXPECT_EQ(arena.matchFlashTime, -1);
  ArenaLadder::OneSecondTimer();
  EXPECT_EQ(arena.matchFlashTime, -1);

  // With the ladder screen open the daily reward's screen opens at once (no season
  // reward waits: the ladder's opening would offer that one first).
  arena.CanGetDailyReward = false;
  arena.CanGetSeasonReward = false;
  arena.DailyRewardTime = 1;
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  ArenaLadder::OneSecondTimer();
  const auto* claim = FunctionMerge::GetShowingUI<BattlePanel_PVP_DailyRewards>();
  ASSERT_TRUE(claim);
  ASSERT_TRUE(claim->mPanelData);
  EXPECT_TRUE(claim->mPanelData->isDaily);
}

TEST_F(ArenaClockTest, TheClockTicksOnGameTimeDroppingWhatIsOverTheSecond) {
  ArenaRankData& arena = Running();
  GlobalFunction::Ins();
  Frames(150);  // 2.5 s
  EXPECT_EQ(arena.DailyRewardTime, 100000 - 2);
  GlobalFunction::Ins()->oneSecondTimer = 0;
  Frames(3, 0.7f);  // a second at 1.4 s; 0.7 s toward the next
  EXPECT_EQ(arena.DailyRewardTime, 100000 - 3);
  arena.ArenaRankActive = false;
  Frames(120);
  EXPECT_EQ(arena.DailyRewardTime, 100000 - 3) << "nothing runs while the arena is locked";
}

TEST_F(ArenaClockTest, ANewArenaDayRefillsTheChallengesEveryTwoSecondsCheck) {
  ArenaRankData& arena = Running();
  GlobalFunction::Ins()->Init();
  Frames(70);  // the start's own catch-up refreshes the ladder's count after a second
  arena.lastOfflineTime = NetDateTime::FromTimePoint(kAfternoon - hours{24});
  arena.ChallengeCount = 1;
  arena.robotUpdateCount = 2;
  BuyCard(5);
  auto* ladder = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  Frames(40);
  EXPECT_EQ(arena.ChallengeCount, 1) << "the day is checked every 2 s";
  Frames(15);
  EXPECT_EQ(arena.ChallengeCount, 5 + 3) << "the attempts and the monthly card's, whatever was left";
  EXPECT_EQ(arena.robotUpdateCount, 0);
  EXPECT_EQ(arena.lastOfflineTime.ToTimePoint(), kAfternoon);
  EXPECT_EQ(ladder->ArenaChallengeCount_Text->text, "1");
  Frames(62);
  EXPECT_EQ(ladder->ArenaChallengeCount_Text->text, "8") << "the ladder's count a second later";
  arena.ChallengeCount = 2;
  Frames(125);
  EXPECT_EQ(arena.ChallengeCount, 2) << "the same day again";
}

// A card's period ends at a midnight, when a new arena day begins: the day's
// challenges go by the card in force now, not by the flag it left behind.
TEST_F(ArenaClockTest, ANewArenaDayAfterTheCardRanOutGivesTheAttemptsAlone) {
  ArenaRankData& arena = Running();
  GlobalFunction::Ins()->Init();
  arena.lastOfflineTime = NetDateTime::FromTimePoint(kAfternoon - hours{24});
  arena.ChallengeCount = 1;
  BuyCard(30);
  Frames(130);
  EXPECT_EQ(arena.ChallengeCount, 5);
  EXPECT_FALSE(PlayerDataMgr::Ins()->GetMonthlyCard()) << "the card ended";
}

TEST_F(ArenaClockTest, TicketsAddEvenWhenNegativeAndTakeBelowZero) {
  ArenaRankData& arena = Running();
  arena.ChallengeCount = 1;
  GlobalFunction::ReduceArenaTick(3);
  EXPECT_EQ(arena.ChallengeCount, -2);
  ArenaLadder::AddArenaTick(-2);
  EXPECT_EQ(arena.ChallengeCount, -4);
  EXPECT_TRUE(log_.Contains("调用错误，此处只能增加"));
  ArenaLadder::AddArenaTick(INT32_MAX);
  EXPECT_EQ(arena.ChallengeCount, INT32_MAX - 4);
  ArenaLadder::AddArenaTick(10);
  EXPECT_EQ(arena.ChallengeCount, INT32_MAX);
}

TEST_F(ArenaClockTest, TheDotShowsExactlyWhileTheArenaRunsAndARewardWaits) {
  ArenaRankData& arena = Running();
  struct Case {
    bool active, daily, season, dot;
  } cases[] = {{true, false, false, false}, {true, true, false, true},   {true, false, true, true},
               {true, true, true, true},    {false, true, true, false}, {false, false, false, false}};
  for (const Case& c : cases) {
    arena.ArenaRankActive = c.active;
    arena.CanGetDailyReward = c.daily;
    arena.CanGetSeasonReward = c.season;
    EXPECT_EQ(GlobalFunction::CheckActivePanel_ArenaRedPoint(), c.dot) << c.active << c.daily << c.season;
  }
}

TEST_F(ArenaClockTest, APowerChangeOfAnArenaHeroMovesTheLadderPowerAndOfAnyOtherTheHomeScreens) {
  ArenaRankData& arena = Running();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  for (int id : {3, 4}) mgr.GetAllHeroicRoleSave().Add(id, Box<HeroicRoleSave>::Make(id, 0));
  mgr.data->battleComData->myHeroicId_pvp[0] = 3;
  const int32_t team = SaturateToInt(mgr.GetArenaTeamPower());
  ArenaRobotData& me = Entry(1001);
  me.robotPower = team + 77;
  auto* ladder = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  HomeScreenPanel* home = FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_TRUE(home);
  home->PlayerFightPower_Text->text = "old";
  ladder->playerItem->fightPowerText->text = "old";

  GlobalFunction::HeroPowerUpdate(4);
  EXPECT_EQ(me.robotPower, team + 77);
  EXPECT_EQ(home->PlayerFightPower_Text->text, GlobalFunction::NumberExtension(mgr.GetShopTotalPower()));
  EXPECT_EQ(ladder->playerItem->fightPowerText->text, "old");

  home->PlayerFightPower_Text->text = "old";
  GlobalFunction::HeroPowerUpdate(3);
  EXPECT_EQ(me.robotPower, team);
  EXPECT_EQ(ladder->playerItem->fightPowerText->text, GlobalFunction::NumberExtension(team)) << "the ladder's own row";
  EXPECT_EQ(home->PlayerFightPower_Text->text, "old");

  // Locked, neither notice touches the ladder.
  arena.ArenaRankActive = false;
  me.robotPower = team + 77;
  GlobalFunction::OnArenaPowerChange();
  GlobalFunction::HeroLevelUp();
  GlobalFunction::HeroPowerUpdate(3);
  EXPECT_EQ(me.robotPower, team + 77);
  arena.ArenaRankActive = true;
  GlobalFunction::HeroLevelUp();
  EXPECT_EQ(me.robotPower, team);
}

class ArenaUnlockTest : public ArenaClockTest {
 protected:
  // A new game out of the tutorial, its arena locked, with rooms and heroes.
  PlayerDataMgr& Owning(int rooms, int heroes) {
    PlayerDataMgr& mgr = NewGame();
    mgr.SetCurGuideRate(GuideStep::guideOver);
    GuideMgr::triggerGuideQue().clear();
    for (int id = 1; id <= rooms; ++id) mgr.UnlockRoom(id);
    for (int id = 1; id <= heroes; ++id) mgr.GetAllHeroicRoleSave().Add(id, Box<HeroicRoleSave>::Make(id, 0));
    events_.clear();
    return mgr;
  }
  static bool Queued(GuideStep step) {
    for (const auto& q : GuideMgr::triggerGuideQue())
      if (q.guideStep == step) return true;
    return false;
  }
  int Created() const {
    int n = 0;
    for (const Event& e : events_) n += e.name == "event_arena" && e.value == "arena_1000";
    return n;
  }
};

TEST_F(ArenaUnlockTest, TheArenaUnlocksOnceWithEnoughRoomsAndHeroes) {
  struct Case {
    int rooms, heroes;
    bool unlocks;
  } cases[] = {{1, 2, false}, {2, 1, false}, {2, 2, true}, {3, 5, true}};
  for (const Case& c : cases) {
    PlayerDataMgr& mgr = Owning(c.rooms, c.heroes);
    GlobalFunction::Ins()->OnShopUnlock(c.rooms);
    const ArenaRankData& arena = *mgr.data->arenaRankData;
    EXPECT_EQ(arena.ArenaRankActive, c.unlocks) << c.rooms << " rooms, " << c.heroes << " heroes";
    EXPECT_EQ(Created(), c.unlocks ? 1 : 0);
    EXPECT_EQ(arena.arenaRobotDataList.Count(), c.unlocks ? 1001 : 0);
    EXPECT_EQ(arena.ChallengeCount, c.unlocks ? 5 : 0);
  }
}

TEST_F(ArenaUnlockTest, WithTheHomeScreenTheBannerFliesInAndQueuesTheStepAfterWhichNothingRunsAgain) {
  PlayerDataMgr& mgr = Owning(2, 2);
  HomeScreenPanel* home = FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_TRUE(home);
  EXPECT_TRUE(home->ArenaLock_obj->activeSelf());
  ArenaLadder::CheckArenaUnlock();
  ArenaRankData& arena = *mgr.data->arenaRankData;
  EXPECT_TRUE(arena.ArenaRankActive);
  EXPECT_FALSE(home->ArenaLock_obj->activeSelf()) << "the arena button unlocked";
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Unlock>());
  EXPECT_FALSE(Queued(GuideStep::unlockArena));
  Frames(180);
  EXPECT_TRUE(Queued(GuideStep::unlockArena)) << "when the banner has landed";

  // Queued: nothing happens, not even on an arena switched off again.
  arena.ArenaRankActive = false;
  ArenaLadder::CheckArenaUnlock();
  EXPECT_FALSE(arena.ArenaRankActive);
  // Done: the same.
  GuideMgr::triggerGuideQue().clear();
  mgr.GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockArena), true);
  ArenaLadder::CheckArenaUnlock();
  EXPECT_FALSE(arena.ArenaRankActive);
  EXPECT_EQ(Created(), 1);
}

}  // namespace

}  // namespace korvel::test
