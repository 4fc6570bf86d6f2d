// The chapter-scene start of the guide, the chaining of first-run steps and
// the director's delay timer.
#include <gtest/gtest.h>

#include "game/core/boot/InputTestMgr.h"
#include "game/core/ui/TestPanel.h"
#include "tests/guide/GuideTest.h"

using namespace Korvel;

namespace {

class GuideDirectorTest : public korvel::test::GuideTest {
 protected:
  // First-run scripts that note the step and whether the overlay is up, then end it.
  void ScriptFirstRun() {
    for (int s = 1; s <= 5; ++s)
      InitGameGuide::Routines()[static_cast<GuideStep>(s)] = [this, s](InitGameGuide& guide) {
        entered_.push_back(s);
        overlayUp_.push_back(OverlayShowing() && GuideMgr::isBeginGuide);
        guide.GuideOver(static_cast<GuideStep>(s));
      };
  }
  std::vector<bool> overlayUp_;
};

TEST_F(GuideDirectorTest, ANewGameClosesEveryScreenAndRunsStepsOneToFiveToRateSixWithTheOverlayClosed) {
  PlayerDataMgr& mgr = StartGame(1);
  FunctionMerge::ShowUI<TestPanel>();
  ScriptFirstRun();
  GuideMgr::Ins()->OnInit();
  EXPECT_EQ(entered_, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(overlayUp_, std::vector<bool>(5, true));
  EXPECT_EQ(mgr.GetCurGuideRate(), 6);
  EXPECT_FALSE(OverlayShowing());
  EXPECT_FALSE(GuideMgr::isBeginGuide);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<TestPanel>());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
  for (int s = 1; s <= 5; ++s) EXPECT_TRUE(mgr.CheckGuideRate(static_cast<GuideStep>(s))) << s;
}

TEST_F(GuideDirectorTest, WithoutAFirstStepScriptTheNewGameKeepsItsScreensAndNoOverlay) {
  PlayerDataMgr& mgr = StartGame(1);
  GuideMgr::Ins()->OnInit();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(mgr.GetCurGuideRate(), 1);
}

TEST_F(GuideDirectorTest, AFirstStartOfChapterTwoOrThreeEndsThatChaptersGuideAtOnceAndEmptiesTheQueue) {
  struct Case {
    int chapters, rateAfter;
  } cases[] = {{2, 11}, {3, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapters);
    PlayerDataMgr& mgr = StartGame(6);
    for (int id = 2; id <= c.chapters; ++id) mgr.data->AddChapter(id);
    mgr.data->curChapter = c.chapters;
    GuideMgr::triggerGuideQue() = {{GuideStep::BattleBoss, nullptr}};
    GuideMgr::Ins()->OnInit();
    EXPECT_EQ(mgr.data->CurGameGuide, c.rateAfter);
    EXPECT_TRUE(GuideMgr::triggerGuideQue().empty());
    EXPECT_FALSE(OverlayShowing());
    EXPECT_TRUE(GuideMgr::Ins()->gameObject()->GetComponent<InitGameGuide>() != nullptr);
    GuideMgr::Ins()->OnInit();
    EXPECT_EQ(mgr.data->CurGameGuide, c.rateAfter) << "the next start finds the guide over";
  }
}

TEST_F(GuideDirectorTest, WithTheGuideSwitchedOffTheRateReadsSixAndChapterTwoStartsNothing) {
  InputTestMgr::Ins()->isCloseGuide = true;
  PlayerDataMgr& mgr = StartGame(1);
  mgr.data->AddChapter(2);
  mgr.data->curChapter = 2;
  ScriptFirstRun();
  GuideMgr::triggerGuideQue() = {{GuideStep::BattleBoss, nullptr}};
  GuideMgr::Ins()->OnInit();
  EXPECT_EQ(mgr.GetCurGuideRate(), 6);
  EXPECT_TRUE(GuideMgr::triggerGuideQue().empty());
  EXPECT_TRUE(entered_.empty());
  EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideDirectorTest, TheDirectorSurvivesSceneLoadsAndRefusesASecondDelay) {
  StartGame();
  GuideMgr& director = *GuideMgr::Ins();
  director.OnInit();
  EXPECT_EQ(director.gameObject()->scene()->name(), "DontDestroyOnLoad");
  std::vector<int> fired;
  director.AddWaitEvent(0.5f, [&] { fired.push_back(1); });
  director.AddWaitEvent(0.1f, [&] { fired.push_back(2); });
  EXPECT_TRUE(log_.Contains("引导延迟事件有误,当前已有一个延迟事件"));
  engine::Time::setTimeScale(0);
  Frames(120);
  EXPECT_TRUE(fired.empty()) << "fixed steps stand still at time scale 0";
  engine::Time::setTimeScale(1);
  Frames(27);
  EXPECT_TRUE(fired.empty());
  Frames(6);
  EXPECT_EQ(fired, std::vector<int>{1});
  director.AddWaitEvent(0, [&] { fired.push_back(3); });
  Frames(1);
  EXPECT_EQ(fired, (std::vector<int>{1, 3})) << "armed again once the first ran";
}

}  // namespace
