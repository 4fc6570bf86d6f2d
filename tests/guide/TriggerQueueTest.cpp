// Asking for triggered steps, and when a queued step starts.
#include <gtest/gtest.h>

#include "game/core/ui/TestPanel.h"
#include "tests/guide/GuideTest.h"

using namespace Korvel;

namespace {

// Drives the queue of triggered guide steps through GuideMgr::CheckTriggerGuide, then reads back
// the queue and entered_, the numbers of the scripts entered. A request made while TestPanel is
// open stays queued; once the panel is hidden, a start check begins the first queued step that is
// able to run. That check comes from a direct call or, after StartDirector, from the poll. A step
// expected to start needs ScriptTriggered first, since one without a script is passed over.
class TriggerQueueTest : public korvel::test::GuideTest {
 protected:
  // Keeps queue order, so comparing the result checks position and duplicates as well as content.
  std::vector<GuideStep> Queued() {
    std::vector<GuideStep> steps;
    for (const GuideQueue& q : GuideMgr::triggerGuideQue()) steps.push_back(q.guideStep);
    return steps;
  }
  // The director polls the queue once a second on its lasting object.
  void StartDirector() { GuideMgr::Ins(); }
};

TEST_F(TriggerQueueTest, DuringTheFirstRunGuideARequestIsIgnoredAndForgotten) {
  for (int rate = 1; rate <= 5; ++rate) {
    StartGame(rate);
    int ran = 0;
    GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom, [&] { ++ran; });
    EXPECT_TRUE(Queued().empty()) << rate;
    EXPECT_EQ(ran, 0) << rate;
  }
  // The script is set up only now, so an empty entered_ cannot be blamed on a missing script; 130
  // frames at 60 a second leave room for two polls.
  ScriptTriggered(GuideStep::BuildSecondRoom);
  PlayerDataMgr::Ins()->SetCurGuideRate(GuideStep::guideOver);
  StartDirector();
  Frames(130);
  EXPECT_TRUE(entered_.empty()) << "nothing was remembered";
}

TEST_F(TriggerQueueTest, ADoneStepRunsItsCallbackAtOnceAndIsNotQueued) {
  StartGame();
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockShopManager), true);
  int ran = 0;
  GuideMgr::CheckTriggerGuide(GuideStep::unlockShopManager, [&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(TriggerQueueTest, AStepAskedTwiceBeforeItStartsRunsOnceAndIsDoneForGood) {
  StartGame();
  ScriptTriggered(GuideStep::BuildSecondRoom);
  FunctionMerge::ShowUI<TestPanel>();
  GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  EXPECT_EQ(Queued(), std::vector<GuideStep>{GuideStep::BuildSecondRoom});
  FunctionMerge::HideUI<TestPanel>();
  // No director runs in this test, so hiding the panel starts nothing by itself; the call without
  // a step makes the start check.
  GuideMgr::CheckTriggerGuide();
  ASSERT_EQ(entered_, std::vector<int>{100});
  EXPECT_TRUE(GuideMgr::isBeginTrgGuide);
  EXPECT_EQ(Queued(), std::vector<GuideStep>{GuideStep::BuildSecondRoom}) << "queued while it runs";
  TapBackground();
  TypeOut();
  TapBackground();
  // The second 100 belongs to the same run, so the count must still be 2 after the later request
  // for the finished step.
  EXPECT_EQ(entered_, (std::vector<int>{100, 100})) << "the line's tap re-enters the script";
  Finish(GuideStep::BuildSecondRoom);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(GuideMgr::isBeginTrgGuide);
  EXPECT_TRUE(PlayerDataMgr::Ins()->CheckGuideRate(GuideStep::BuildSecondRoom));
  EXPECT_FALSE(OverlayShowing()) << "nothing further queued: the overlay closes";
  GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  EXPECT_EQ(entered_.size(), 2u);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(TriggerQueueTest, TheArenaStepWaitsForEnoughHeroesWhileALaterStepStartsFirst) {
  StartGame();
  StartDirector();
  ScriptTriggered(GuideStep::unlockArena);
  ScriptTriggered(GuideStep::BattleBoss);
  AddHeroes(kArenaHeroes - 1);
  FunctionMerge::ShowUI<TestPanel>();
  // The arena step is queued first, so 106 entering first shows that a blocked entry is skipped
  // without holding up those behind it.
  GuideMgr::CheckTriggerGuide(GuideStep::unlockArena);
  GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
  FunctionMerge::HideUI<TestPanel>();
  Frames(70);
  ASSERT_EQ(entered_, std::vector<int>{106});
  EXPECT_EQ(GuideMgr::curTriggerGuide, GuideStep::BattleBoss);
  Finish(GuideStep::BattleBoss);
  EXPECT_FALSE(OverlayShowing()) << "104 is passed over: the overlay closes";
  Frames(130);
  EXPECT_EQ(entered_, std::vector<int>{106});
  EXPECT_EQ(Queued(), std::vector<GuideStep>{GuideStep::unlockArena});
  // This hero closes the gap of one left above, and the entry still queued starts at the next poll
  // without a new request.
  AddHeroes(1);
  Frames(70);
  EXPECT_EQ(entered_, (std::vector<int>{106, 104}));
  EXPECT_TRUE(OverlayShowing());
}

TEST_F(TriggerQueueTest, NothingStartsWhileAnOrdinaryScreenIsOpenAndTheStepStartsWithinASecondOfItsClose) {
  StartGame();
  StartDirector();
  ScriptTriggered(GuideStep::upCraftsmanHouse);
  FunctionMerge::ShowUI<TestPanel>();
  GuideMgr::CheckTriggerGuide(GuideStep::upCraftsmanHouse);
  Frames(300);
  EXPECT_TRUE(entered_.empty());
  FunctionMerge::HideUI<TestPanel>();
  int frames = 0;
  // The cap of 120 frames ends the loop if the step never starts; the limit of 61 below is one
  // 60-frame poll period plus one frame.
  while (entered_.empty() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(entered_.empty());
  EXPECT_LE(frames, 61) << "about a second";
}

TEST_F(TriggerQueueTest, NoStartWithoutTheHomeScreenOrWithAStepWhoseScriptIsNotBuilt) {
  NewGame().data->CurGameGuide = 6;
  ScriptTriggered(GuideStep::upCraftsmanHouse);
  GuideMgr::CheckTriggerGuide(GuideStep::upCraftsmanHouse);
  EXPECT_TRUE(entered_.empty()) << "no home screen yet";
  FunctionMerge::ShowUI<HomeScreenPanel>();
  // Inserted directly at the front, so the start check meets the step without a script before 105.
  GuideMgr::triggerGuideQue().insert(GuideMgr::triggerGuideQue().begin(), {GuideStep::BuildSecondRoom, nullptr});
  EXPECT_TRUE(GuideMgr::CheckTriggerGuide());
  EXPECT_EQ(entered_, std::vector<int>{105}) << "step 100 has no script and is passed over";
  EXPECT_EQ(Queued(), (std::vector<GuideStep>{GuideStep::BuildSecondRoom, GuideStep::upCraftsmanHouse}));
}

TEST_F(TriggerQueueTest, StepsOutsideTheTriggeredRangeAreNeverQueuedButStillRunTheStartCheck) {
  StartGame();
  ScriptTriggered(GuideStep::BuildSecondRoom);
  FunctionMerge::ShowUI<TestPanel>();
  GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  FunctionMerge::HideUI<TestPanel>();
  // With the panel hidden and no director, 100 is still waiting, so only this call can have
  // started it.
  GuideMgr::CheckTriggerGuide(static_cast<GuideStep>(107));
  EXPECT_EQ(entered_, std::vector<int>{100}) << "107 ran the start check";
  GuideMgr::CheckTriggerGuide(GuideStep::GuideNull);
  EXPECT_EQ(Queued(), std::vector<GuideStep>{GuideStep::BuildSecondRoom});
}

}  // namespace
