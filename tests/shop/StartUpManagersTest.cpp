// The chapter start's calls into managers of other parts of the game: the
// two home-page ad events, the scene monsters and the speed-up icon.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

// Adds a restart to the save fixture, so that one test body can go through several independent
// game starts.
class StartUpManagersTest : public korvel::test::SaveAccessorTest {
 protected:
  // The fixture's own setup runs once per test, so a looping test calls this between cases. The
  // screens are started after the world has been replaced.
  void NextWorld() {
    FreshWorld();
    korvel::test::StartScreens();
  }
};

// Init restarts the countdown only for an event that is over: at the first configured value, 300,
// or at the second, 120, when the save has freeAds. An event in settlement keeps the time it had.
TEST_F(StartUpManagersTest, TheLeftEventRestartsItsCooldownInFullByTheAdFreePass) {
  WriteSheet("AppConst", R"({"SpecialEventCooldown": [300, 120]})");
  struct Case {
    AdsEventState_Left state;
    bool freeAds;
    float cooldown;
  } cases[] = {{AdsEventState_Left::ES_Over, false, 300},
               {AdsEventState_Left::ES_Over, true, 120},
               {AdsEventState_Left::ES_SettlementIng, false, 7}};
  for (const Case& c : cases) {
    // State times ten plus the pass flag gives each case its own trace number, including the two
    // that share a state.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.freeAds);
    NextWorld();
    NewGame();
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    EventAdSave_Lift& event = *mgr.GetSpecialEventSave(-1);
    event.eventState = c.state;
    // 7 matches neither configured cooldown, so a countdown that was kept can be told from one
    // that was restarted.
    event.startDownTime = 7;
    mgr.GetStoreDataSave()->freeAds = c.freeAds;
    AdsEventMgr_Left& left = *AdsEventMgr_Left::Ins();
    left.Init();
    // Compares addresses: the manager has to work on the save's own record, since changes to a
    // copy would not reach the save.
    EXPECT_EQ(left.eventSave, &event);
    EXPECT_FLOAT_EQ(event.startDownTime, c.cooldown);
    EXPECT_TRUE(left.focus);
    EXPECT_FALSE(left.isPause);
  }
}

// The guide step gates everything: at 5 Init leaves isBegin false, at 6 it begins and sorts out
// the offers left in the save.
TEST_F(StartUpManagersTest, TheRightEventsCloseExpiredOffersAndAPaidCashOfferAfterTheGuideOnly) {
  WriteSheet("AdsBubble", R"([{"ID":1,"Duration":60},{"ID":2,"Duration":60},{"ID":3,"Duration":60}])");
  NewGame();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  auto& records = *mgr.GetAllTouchAdSaveList(-1);
  // Find yields a pointer to a box, hence the two dereferences. Neither is checked, so the new
  // game must already hold a record for the type asked for.
  auto record = [&](AdsEventType_Right t) -> AdsSave_Right& { return **records.Find(t); };
  mgr.data->CurGameGuide = 5;
  AdsEventMgr_Right& right = *AdsEventMgr_Right::Ins();
  right.Init();
  EXPECT_FALSE(right.isBegin) << "no offers before the first-run guide ends";

  mgr.data->CurGameGuide = 6;
  record(AdsEventType_Right::T_Reward).touchAdState = AdState_Right::inProgress;
  record(AdsEventType_Right::T_Reward).OverTime = 40;
  record(AdsEventType_Right::T_AddCustomer).touchAdState = AdState_Right::Start;
  // All rows last 60 seconds, so whichever row applies, 61 seconds is just past the end and the 30
  // seconds below is well inside it.
  record(AdsEventType_Right::T_AddCustomer).StartTime = GameNow().AddSeconds(-61);
  record(AdsEventType_Right::T_Celebration).touchAdState = AdState_Right::Start;
  record(AdsEventType_Right::T_Celebration).StartTime = GameNow().AddSeconds(-30);
  // Set beforehand so that Init can be seen to clear the pause on an offer it leaves open.
  record(AdsEventType_Right::T_Celebration).isPause = true;
  right.Init();
  EXPECT_TRUE(right.isBegin);
  EXPECT_EQ(record(AdsEventType_Right::T_Reward).touchAdState, AdState_Right::Over);
  EXPECT_EQ(record(AdsEventType_Right::T_Reward).OverTime, 0);
  EXPECT_EQ(record(AdsEventType_Right::T_AddCustomer).touchAdState, AdState_Right::Over) << "shown longer than it lasts";
  EXPECT_EQ(record(AdsEventType_Right::T_Celebration).touchAdState, AdState_Right::Start) << "still within its time";
  EXPECT_FALSE(record(AdsEventType_Right::T_Celebration).isPause);

  // Capturing starts only now, so the message must come from this third Init, which finds the
  // events already begun.
  korvel::test::LogCapture log;
  right.Init();
  EXPECT_TRUE(log.Contains("触发事件正在运行,又开启运行"));
}

TEST_F(StartUpManagersTest, TheSceneMonstersTakeTheEventRowOfTheBuildingValueAndTheFirstChildAsSpawnPoint) {
  WriteSheet("SceneMonsterEvent", R"([{"buildValue":0,"RefreshCD":30,"InitialRefreshProb":5},
      {"buildValue":50,"RefreshCD":20,"InitialRefreshProb":15},{"buildValue":900,"RefreshCD":10,"InitialRefreshProb":25}])");
  NewGame();
  // 60 lies between the thresholds 50 and 900, so the middle row applies: index 1, countdown 20,
  // probability 15.
  Chapter().BuildingValue = 60;
  SceneMonsterSave& save = *PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  ASSERT_LE(save.refreshCD, -1) << "a new save";
  engine::GameObject* holder = engine::GameObject::Create("Scene5v5Mgr");
  // Creation order matters: this child comes before "Other", and only the first child becomes a
  // spawn point.
  engine::GameObject* spawn = engine::GameObject::Create("SpawnPos", holder->transform());
  engine::GameObject::Create("Other", holder->transform());
  Scene5v5Mgr& monsters = *holder->AddComponent<Scene5v5Mgr>();
  monsters.OnInit();
  EXPECT_TRUE(monsters.begin);
  EXPECT_EQ(monsters.sceneMonsterEvent_proper, 1);
  EXPECT_FLOAT_EQ(save.refreshCD, 20);
  EXPECT_FLOAT_EQ(save.curRefreshProb, 15);
  ASSERT_EQ(monsters.monsterPos.size(), 1u);
  EXPECT_EQ(monsters.monsterPos[0].first.get(), spawn->transform());
  EXPECT_FALSE(monsters.monsterPos[0].second);
  // A countdown already set up is kept.
  save.refreshCD = 4;
  // With the countdown at 4 instead of -1 or less, OnInit must not refill it; a refill would show
  // 20 again.
  monsters.OnInit();
  EXPECT_FLOAT_EQ(save.refreshCD, 4);
}

// An id of -1 means no speed-up is running: the icon shows and its ring is 0, even though the
// maximum is 0 and a plain division would have no valid result. With id 2 the icon is hidden and
// the ring is 30 / 120 = 0.25.
TEST_F(StartUpManagersTest, TheSpeedUpIconStartsShownWhileNoSpeedUpRunsWithItsRingAtTheShareLeft) {
  NewGame();
  CustomerFlowSave& flow = *PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  struct Case {
    int id;
    float left, max;
    bool shown;
    float fill;
  } cases[] = {{-1, 0, 0, true, 0}, {2, 30, 120, false, 0.25f}};
  for (const Case& c : cases) {
    flow.curAddSpeedId = c.id;
    flow.downTime = c.left;
    flow.downTime_max = c.max;
    auto* icon = engine::GameObject::Create("RecruitmentSpeed")->AddComponent<RecruitmentSpeedSceneUI>();
    icon->OnInit();
    EXPECT_EQ(icon->shown, c.shown) << c.id;
    EXPECT_FLOAT_EQ(icon->fillAmount, c.fill) << c.id;
  }
}

}  // namespace
