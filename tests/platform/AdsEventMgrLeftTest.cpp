// The left home-page special event: its cooldowns, the open event and the
// settlement on the frame clock, the type change and the event's button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/AdsEventMgr_Left.h"
#include "game/save/records/EventAdSave_Lift.h"
#include "game/store/HomePageEventPanel_LeftAds.h"
#include "tests/support/AdEventFixture.h"

using namespace Korvel;

namespace {

// Drives the left home-page event through its states on simulated frames and reads the outcome
// back from the save record. A test writes the record's state, type and timers directly, calls
// Init on the manager, then runs frames or triggers a step such as EventOver or OpenUIPanel. The
// record, the manager and the UI are reached through global accessors, so a change made through
// one is what the others see. Each state has its own timer: startDownTime while over,
// waitDisposeTime while open, DisposeDownTime while settling.
class AdsEventMgrLeftTest : public korvel::test::AdEventTest {
 protected:
  AdsEventMgrLeftTest() { NewGame(); }
  EventAdSave_Lift& Event() { return *PlayerDataMgr::Ins()->GetSpecialEventSave(-1); }
  AdsEventMgr_Left& Left() { return *AdsEventMgr_Left::Ins(); }
  bool PanelShown() { return FunctionMerge::CheckUIIsShow<HomePageEventPanel_LeftAds>(); }
  void AddHero() {
    auto& heroes = PlayerDataMgr::Ins()->GetAllHeroicRoleSave();
    heroes.Add(1, Box<HeroicRoleSave>::Make(1, 0));
  }
};

TEST_F(AdsEventMgrLeftTest, EveryCooldownIsTheAdFreeOneWithThePassAndTheOtherWithout) {
  struct Case {
    bool freeAds;
    bool atSceneLoad;  // else after an event
    float cooldown;
  } cases[] = {{false, true, 600}, {true, true, 300}, {false, false, 600}, {true, false, 300}};
  Home();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "free " << c.freeAds << " load " << c.atSceneLoad);
    FreeAds(c.freeAds);
    Event().eventState = c.atSceneLoad ? AdsEventState_Left::ES_Over : AdsEventState_Left::ES_SettlementOver;
    // 7 matches neither expected cooldown, so finding 600 or 300 afterwards proves that the code
    // under test wrote the field.
    Event().startDownTime = 7;
    Left().Init();
    // For the scene-load cases Init alone has to replace the cooldown. The other two start from a
    // finished settlement and need EventOver to bring the state back to ES_Over.
    if (!c.atSceneLoad) Left().EventOver();
    EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_Over);
    EXPECT_FLOAT_EQ(Event().startDownTime, c.cooldown);
  }
}

TEST_F(AdsEventMgrLeftTest, TheCooldownOpensTheEventForItsDurationAndTheLabelMovesOncePerWholeSecond) {
  HomeScreenPanel& home = Home();
  Event().eventState = AdsEventState_Left::ES_Over;
  Left().Init();
  // Set after Init, because Init gives a record in ES_Over a fresh cooldown and would overwrite
  // it. 0.01 s is shorter than one frame of 1/60 s, so a single frame ends the wait.
  Event().startDownTime = 0.01f;
  Frames(1);
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_Start);
  EXPECT_TRUE(home.SpecialEvent_btn->gameObject()->activeSelf());
  std::vector<int> changes;
  std::string last = home.SpecialEventTime_Text->text;
  for (int frame = 1; frame <= 240; ++frame) {
    Frames(1);
    if (home.SpecialEventTime_Text->text != last) changes.push_back(frame);
    last = home.SpecialEventTime_Text->text;
  }
  ASSERT_GE(changes.size(), 4u);
  // The first change may fall anywhere inside a second, so only the gaps between changes are
  // judged. One frame of tolerance absorbs rounding in the float countdown.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 60, 1) << i;
  // The opening frame counts as well as the 240 in the loop: 241 / 60 is about 4.02 s, which
  // leaves about 1795.98 of the 1800.
  EXPECT_NEAR(Event().waitDisposeTime, 1800 - 241.0f / 60, 0.01f);
}

TEST_F(AdsEventMgrLeftTest, AnOpenEventStandsStillWhileItsScreenShowsItAndASettlementNever) {
  Home();
  Event().eventType = AdsEventType_Left::ST_Event1;
  Event().eventState = AdsEventState_Left::ES_Start;
  Event().waitDisposeTime = 100;
  Left().Init();
  Left().OpenUIPanel();
  ASSERT_TRUE(PanelShown());
  Seconds(1);
  EXPECT_FLOAT_EQ(Event().waitDisposeTime, 100) << "paused by the event's screen";
  FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
  Seconds(1);
  // The countdown resumes from 100 and does not catch up the second spent paused.
  EXPECT_NEAR(Event().waitDisposeTime, 99, 0.02f);

  // Started from the screen: the settlement counts down with the screen open.
  Left().OpenUIPanel();
  // Invoking onClick takes the same path as a tap. The showing screen can be dereferenced here
  // because OpenUIPanel has just shown it.
  FunctionMerge::GetShowingUI<HomePageEventPanel_LeftAds>()->Event1Begin_btn->onClick.Invoke();
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_SettlementIng);
  EXPECT_FLOAT_EQ(Event().DisposeDownTime, 60) << "RebuildTime of event 1";
  Seconds(1);
  EXPECT_NEAR(Event().DisposeDownTime, 59, 0.02f);
  // At its end the open screen closes first; the reward waits from the next frame.
  Event().DisposeDownTime = 0.01f;
  Frames(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_SettlementIng);
  Frames(1);
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_SettlementOver);
}

TEST_F(AdsEventMgrLeftTest, AnOpenEventRunningOutWithoutAHomeScreenOpensOneAndEndsNextFrame) {
  Event().eventState = AdsEventState_Left::ES_Start;
  Event().waitDisposeTime = 0.01f;
  Left().Init();
  // Home() is deliberately not called in this test. The check proves that no home screen exists
  // yet, so the one found after the frame was opened by the expiry itself.
  ASSERT_EQ(FunctionMerge::GetUI<HomeScreenPanel>(), nullptr);
  Frames(1);
  EXPECT_NE(FunctionMerge::GetShowingUI<HomeScreenPanel>(), nullptr);
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_Start);
  Frames(1);
  // An event nobody started skips both settlement states and goes straight to ES_Over, with the
  // full cooldown for a player without the pass.
  EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_Over);
  EXPECT_FLOAT_EQ(Event().startDownTime, 600);
  EXPECT_EQ(Event().eventType, AdsEventType_Left::ST_Event1) << "no heroes";
}

TEST_F(AdsEventMgrLeftTest, WithoutHeroesEveryEventIsTheFirstWithHeroesTheyAlternate) {
  Home();
  Left().Init();
  // Ends three events in a row and returns the type chosen after each. lowerlimit is set to 5
  // every time, so reading -1 proves a reset on each round and not just on the first.
  auto types = [&] {
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      Event().lowerlimit = 5;
      Left().EventOver();
      EXPECT_EQ(Event().lowerlimit, -1) << "the reward fields reset";
      seen.push_back(static_cast<int>(Event().eventType));
    }
    return seen;
  };
  EXPECT_EQ(types(), (std::vector<int>{1, 1, 1}));
  AddHero();
  // The alternation continues from the type already stored. The last round without heroes left
  // type 1, so the first one with a hero gives 2.
  EXPECT_EQ(types(), (std::vector<int>{2, 1, 2}));
}

TEST_F(AdsEventMgrLeftTest, TheButtonOpensTheScreenOnlyForAKnownTypeAndNotOnceOver) {
  Home();
  Left().Init();
  struct Case {
    AdsEventState_Left state;
    AdsEventType_Left type;
    bool opens;
  } cases[] = {{AdsEventState_Left::ES_Start, AdsEventType_Left::ST_Start, false},
               {AdsEventState_Left::ES_SettlementIng, AdsEventType_Left::ST_Down, false},
               {AdsEventState_Left::ES_Start, AdsEventType_Left::ST_Event2, true},
               {AdsEventState_Left::ES_SettlementOver, AdsEventType_Left::ST_Event1, true},
               {AdsEventState_Left::ES_Over, AdsEventType_Left::ST_Event1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + static_cast<int>(c.type));
    // A screen left open by an earlier case would make PanelShown true in a later case that
    // expects it closed, as in the last row.
    FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
    Event().eventState = c.state;
    Event().eventType = c.type;
    // A new capture for each case keeps an error logged for one type from being counted against
    // the next.
    korvel::test::LogCapture log;
    Left().OpenUIPanel();
    EXPECT_EQ(PanelShown(), c.opens);
    // The error depends on the type alone. The ES_Over row has a known type, so its screen stays
    // closed without any error line.
    const bool badType = c.type != AdsEventType_Left::ST_Event1 && c.type != AdsEventType_Left::ST_Event2;
    EXPECT_EQ(log.Contains("事件开始有误:" + std::to_string(static_cast<int>(c.type))), badType);
  }
}

}  // namespace
