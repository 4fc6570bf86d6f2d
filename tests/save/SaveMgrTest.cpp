// The save manager: its timers live with the start-up scene, focus loss stamps
// and saves in every scene, a return opens the offline path, and the arena
// catches up with the time away once per focus loss.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/Engine.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/SaveMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/CoverPanel.h"
#include "game/store/OfflineRewardsPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// 10 June 2026, 15:00 (the tests run in UTC).
const DateTime kAfternoon = sys_days{year{2026} / 6 / 10} + hours{15};

class SaveMgrTest : public korvel::test::SaveAccessorTest {
 protected:
  SaveMgrTest() {
    WriteSheet("AppConst", R"({"AFKDuration": 300, "ArenaAttempts": 5, "ArenaVipBonusChallenges": 2, "ArenaBotResets": 5,
                              "ArenaBotRefreshTime": 60, "ArenaSeasonEnd": 7, "NoOperation": 100000})");
    // Each drift lifts a robot level with the player by one point and leaves powers alone.
    WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,1000000],"RefreshByCoef":1,"RefreshByFloat":[0,0],
                                     "RefreshByPowerCoef":0,"RefreshByPowerFloat":[0,0]}])");
    engine::WallClock::UseFixed(kAfternoon);
    engine::SceneManager::RegisterScene("Launch", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("Chapter_1", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Launch");
    NewGame();
    engine::DontDestroyOnLoad(PlayerDataMgr::Ins()->gameObject());
    PlayerDataMgr::Ins()->data->CurGameGuide = 6;
  }
  ~SaveMgrTest() override {
    FileWriteQueue::Flush();
    engine::WallClock::UseSystem();
  }

  static void Away(seconds s) { engine::WallClock::Advance(s); }
  static DateTime Stamp() { return PlayerDataMgr::Ins()->GetOfflineTime(-1); }
  static bool Written(const std::string& path) {
    FileWriteQueue::Flush();
    return fs::exists(path);
  }
  void RunSeconds(int s) { Frames(s * 60); }

  // The player and one robot, both at kScore points.
  ArenaRankData& ActiveArena(DateTime lastSeen) {
    ArenaRankData& a = *PlayerDataMgr::Ins()->data->arenaRankData;
    a.ArenaRankActive = true;
    a.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
    a.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, kScore, 100, "me", 1, true));
    a.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 2, kScore, 100, "robot", 1, false));
    robot_ = a.arenaRobotDataList[1];
    a.lastOfflineTime = NetDateTime::FromTimePoint(lastSeen);
    a.DailyRewardTime = 50000;
    a.CompetitionSeasonTime = 500000;
    return a;
  }
  // The drifts run since ActiveArena: one point each.
  int Drifts() const { return robot_ ? robot_->robotScore - kScore : 0; }

  static constexpr int kScore = 100000;
  Shared<ArenaRobotData> robot_;
};

TEST_F(SaveMgrTest, ItsTimersLiveWithTheStartUpSceneOnly) {
  SaveMgr::Ins()->Init();
  RunSeconds(13);
  EXPECT_TRUE(Written(PlayerDataPath::PlayerBackUpDataSavePath())) << "first backup after 12 s";
  const DateTime before = Stamp();
  Away(seconds{50});
  RunSeconds(48);
  EXPECT_TRUE(Written(PlayerDataPath::PlayerDataSavePath())) << "first main write after 60 s";
  EXPECT_GT(Stamp(), before) << "the main-file timer stamps the offline time";
}

TEST_F(SaveMgrTest, AfterTheChapterLoadsOnlyTheFrameworkTimersWrite) {
  SaveMgr::Ins()->Init();
  GlobalFunction::Ins()->Init();
  engine::SceneManager::LoadScene("Chapter_1");
  EXPECT_FALSE(SaveMgr::HasInstance()) << "the start-up scene's manager is gone";
  const DateTime stamped = Stamp();
  Away(seconds{200});
  RunSeconds(59);
  EXPECT_FALSE(Written(PlayerDataPath::PlayerBackUpDataSavePath()));
  EXPECT_FALSE(Written(PlayerDataPath::PlayerDataSavePath()));
  RunSeconds(2);
  EXPECT_TRUE(Written(PlayerDataPath::PlayerDataSavePath())) << "the 61 s write";
  EXPECT_TRUE(Written(PlayerDataPath::PlayerBackUpDataSavePath())) << "the 121 s write, first after 60 s";
  RunSeconds(130);
  EXPECT_EQ(Stamp(), stamped) << "the framework's writes do not stamp the offline time";
}

TEST_F(SaveMgrTest, FocusLossAndQuitStampAndSaveInEveryScene) {
  engine::SceneManager::LoadScene("Chapter_1");
  ASSERT_FALSE(SaveMgr::HasInstance());
  ArenaRankData& arena = ActiveArena(kAfternoon - hours{1});
  Away(seconds{30});
  engine::Application::SetFocus(false);
  EXPECT_EQ(Stamp(), kAfternoon + seconds{30});
  EXPECT_EQ(arena.lastOfflineTime.ToTimePoint(), kAfternoon + seconds{30});
  EXPECT_TRUE(Written(PlayerDataPath::PlayerDataSavePath()));
  fs::remove(PlayerDataPath::PlayerDataSavePath());
  Away(seconds{30});
  engine::Application::Quit();
  EXPECT_EQ(Stamp(), kAfternoon + seconds{60});
  EXPECT_TRUE(Written(PlayerDataPath::PlayerDataSavePath()));
}

TEST_F(SaveMgrTest, AReturnAfterTheIdleDurationOpensTheOfflineEarnings) {
  SaveMgr* mgr = SaveMgr::Ins();
  engine::Application::SetFocus(false);
  Away(seconds{299});
  engine::Application::SetFocus(true);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CoverPanel>()) << "a return sooner shows nothing";
  engine::Application::SetFocus(false);
  Away(seconds{300});
  engine::Application::SetFocus(true);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<CoverPanel>());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
  Frames(15);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>()) << "0.2 s later";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CoverPanel>());
  const DateTime stamped = Stamp();
  engine::Application::SetFocus(false);
  EXPECT_EQ(Stamp(), stamped) << "no stamp while the earnings show";
  OfflineRewardsPanel* panel = FunctionMerge::GetUI<OfflineRewardsPanel>();
  const int32_t shownMinutes = panel->offlineTime;
  Away(seconds{400});
  mgr->ShowOfflinePanel();
  EXPECT_EQ(panel->offlineTime, TimeHelp::TimeDuration(TimeHelp::Now(), stamped) / 60) << "recounted while open";
  EXPECT_GT(panel->offlineTime, shownMinutes);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CoverPanel>()) << "no second opening";
}

TEST_F(SaveMgrTest, TheFirstChapterShowsNoOfflineEarningsDuringTheTutorial) {
  PlayerDataMgr::Ins()->data->CurGameGuide = 3;
  SaveMgr::Ins();
  engine::Application::SetFocus(false);
  Away(hours{5});
  engine::Application::SetFocus(true);
  Frames(30);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CoverPanel>());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
}

TEST_F(SaveMgrTest, ThreeHoursLaterOnTheSameDayTheLadderDriftsThreeTimesOnce) {
  ArenaRankData& arena = ActiveArena(kAfternoon);
  SaveMgr* mgr = SaveMgr::Ins();
  Away(hours{3});
  engine::Application::SetFocus(true);
  EXPECT_EQ(Drifts(), 3);
  EXPECT_EQ(arena.robotUpdateCount, 3);
  EXPECT_EQ(arena.robotUpdateTime, 0);
  EXPECT_EQ(arena.DailyRewardTime, 50000 - 3 * 3600);
  EXPECT_EQ(arena.lastOfflineTime.ToTimePoint(), kAfternoon) << "the same day keeps the stamp";
  Away(hours{2});
  engine::Application::SetFocus(true);
  mgr->DoubleCheckOfflineTime();
  EXPECT_EQ(Drifts(), 3) << "once per focus loss";

  Frames(61);
  arena.ChallengeCount = 3;
  auto* panel = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  ASSERT_EQ(panel->ArenaChallengeCount_Text->text, "3");
  arena.ChallengeCount = 4;
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  EXPECT_EQ(panel->ArenaChallengeCount_Text->text, "3");
  Frames(61);
  EXPECT_EQ(panel->ArenaChallengeCount_Text->text, "4") << "the arena screen's count a second later";
}

TEST_F(SaveMgrTest, DayLongAbsencesResetChallengesAndDriftPerDay) {
  struct Case {
    hours away;
    int usedToday;
    int cardDays;  // a monthly card of that many days bought at today's midnight; 0: none
    int drifts, challenges;
  };
  // A card still running when the player is back adds its challenges; one that
  // ran out during the absence adds none.
  for (Case c : {Case{hours{50}, 2, 0, 2 * 5 - 2, 5}, Case{hours{30 * 24}, 4, 60, 30 * 5 - 4, 7},
                 Case{hours{30 * 24}, 4, 20, 30 * 5 - 4, 5}}) {
    SCOPED_TRACE(testing::Message() << c.away.count() << " h away, a card of " << c.cardDays << " days");
    engine::WallClock::UseFixed(kAfternoon);
    ArenaRankData& arena = ActiveArena(kAfternoon);
    arena.robotUpdateCount = c.usedToday;
    arena.ChallengeCount = 1;
    arena.CanGetDailyReward = false;
    StoreDataSave& store = *PlayerDataMgr::Ins()->data->storeDataSave;
    store.monthlyCard = c.cardDays > 0;
    store.monthlyCardMaxDay = c.cardDays;
    store.monthlyCardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(kAfternoon));
    Away(c.away);
    SaveMgr::Ins()->CaculatRankSystemOffline();
    EXPECT_EQ(Drifts(), c.drifts);
    EXPECT_TRUE(log_.Contains("竞技场机器人更新次数：" + std::to_string(c.drifts)));
    EXPECT_EQ(arena.robotUpdateCount, 0);
    EXPECT_EQ(arena.ChallengeCount, c.challenges);
    EXPECT_TRUE(arena.CanGetDailyReward);
    EXPECT_EQ(arena.DailyRewardTime, TimeHelp::GetCurrdayLeftSecond());
    EXPECT_EQ(arena.lastOfflineTime.ToTimePoint(), kAfternoon + c.away);
  }
}

TEST_F(SaveMgrTest, AnAbsenceOfMoreThanAYearDriftsTheLadderAsAYearWould) {
  struct Case {
    int days, drifts;
  };
  for (Case c : {Case{364, 364 * 5 - 1}, Case{400, 365 * 5}, Case{20000, 365 * 5}}) {
    SCOPED_TRACE(c.days);
    engine::WallClock::UseFixed(kAfternoon);
    ArenaRankData& arena = ActiveArena(kAfternoon);
    arena.robotUpdateCount = 1;
    Away(hours{24 * c.days});
    SaveMgr::Ins()->CaculatRankSystemOffline();
    EXPECT_EQ(Drifts(), c.drifts);
    EXPECT_TRUE(log_.Contains("竞技场机器人更新次数：" + std::to_string(c.drifts)));
    EXPECT_EQ(arena.robotUpdateCount, 0);
  }
}

TEST_F(SaveMgrTest, ANewDateRestartsTheDriftCountWithinADay) {
  engine::WallClock::UseFixed(kAfternoon + hours{8});  // 23:00
  ArenaRankData& arena = ActiveArena(TimeHelp::Now());
  arena.robotUpdateCount = 4;
  Away(hours{2});
  SaveMgr::Ins()->CaculatRankSystemOffline();
  EXPECT_EQ(Drifts(), 0) << "less than a whole day away";
  EXPECT_EQ(arena.robotUpdateCount, 0);
  EXPECT_EQ(arena.ChallengeCount, 5);
  EXPECT_TRUE(arena.CanGetDailyReward);
}

TEST_F(SaveMgrTest, ASeasonRunningOutStartsTheNextOneOnce) {
  ArenaRankData& arena = ActiveArena(kAfternoon);
  arena.CompetitionSeasonTime = 100;
  Away(seconds{300});
  SaveMgr::Ins()->CaculatRankSystemOffline();
  EXPECT_TRUE(arena.CanGetSeasonReward);
  const int leftToday = 9 * 3600 - 300;
  EXPECT_EQ(TimeHelp::GetCurrdayLeftSecond(), leftToday);
  EXPECT_EQ(arena.CompetitionSeasonTime, leftToday + 6 * 86400) << "to the end of the seventh day";
  arena.CanGetSeasonReward = false;
  Away(seconds{300});
  SaveMgr::Ins()->CaculatRankSystemOffline();
  EXPECT_FALSE(arena.CanGetSeasonReward) << "the next season is not over at once";
}

TEST_F(SaveMgrTest, AnInactiveArenaIsLeftAlone) {
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  const ArenaRankData before = arena;
  Away(hours{48});
  SaveMgr::Ins()->CaculatRankSystemOffline();
  engine::Application::SetFocus(false);
  EXPECT_TRUE(arena == before);
  EXPECT_EQ(Drifts(), 0);
}

}  // namespace
