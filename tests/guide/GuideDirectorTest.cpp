// The chapter-scene start of the guide, the chaining of first-run steps and
// the director's delay timer.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/core/boot/InputTestMgr.h"
#include "game/core/ui/TestPanel.h"
#include "game/store/OfflineRewardsPanel.h"
#include "tests/guide/GuideTest.h"

using namespace Korvel;

namespace {

// The fixture adds a script for first-run steps that ends itself at once. Each entry puts one item
// in entered_ and one in overlayUp_, so the two lists can be read side by side.
class GuideDirectorTest : public korvel::test::GuideTest {
 protected:
  // First-run scripts that note the step and whether the overlay is up, then end it.
  void ScriptFirstRun() {
    for (int s = 1; s <= 5; ++s)
      InitGameGuide::Routines()[static_cast<GuideStep>(s)] = [this, s](InitGameGuide& guide) {
        // The step is noted before GuideOver, because ending a step can start the next one inside
        // that call. Noted afterwards, the steps would come out in reverse order, and the overlay
        // would be looked at when the chain had already closed it.
        entered_.push_back(s);
        overlayUp_.push_back(OverlayShowing() && GuideMgr::isBeginGuide);
        guide.GuideOver(static_cast<GuideStep>(s));
      };
  }
  std::vector<bool> overlayUp_;
};

// No frame is run here, so the whole chain has to finish inside OnInit: each script ends its step,
// which enters the next script, until the rate has gone from 1 to 6. TestPanel is opened on top of
// the home screen so that closing has more than one screen to deal with.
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

// The fixture's constructor clears the scripts and none is added, so step 1 is due but has nothing
// to run. Overlay() being null is a stronger check than the overlay being hidden: the panel must
// not even have been created.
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
    // Chapters are added from 2 upwards, so the case for chapter 3 owns chapter 2 as well. Both
    // cases start at rate 6 and must end at 11 and 21.
    for (int id = 2; id <= c.chapters; ++id) mgr.data->AddChapter(id);
    mgr.data->curChapter = c.chapters;
    GuideMgr::triggerGuideQue() = {{GuideStep::BattleBoss, nullptr}};
    GuideMgr::Ins()->OnInit();
    // The saved field is read directly, since GetCurGuideRate can answer with something other than
    // the saved number, as it does when the guide is switched off.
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
  // The save holds rate 1, so the 6 read below comes from the switch and not from the stored
  // number. The first-run scripts are in place to show up in entered_ if a step were started after
  // all.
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
  // This request is dropped, not queued. Its 0.1 s would be over long before the 0.45 s check
  // below, so the empty list there also shows that the refused action did not run.
  director.AddWaitEvent(0.1f, [&] { fired.push_back(2); });
  EXPECT_TRUE(log_.Contains("引导延迟事件有误,当前已有一个延迟事件"));
  engine::Time::setTimeScale(0);
  Frames(120);
  EXPECT_TRUE(fired.empty()) << "fixed steps stand still at time scale 0";
  engine::Time::setTimeScale(1);
  // At 60 frames a second 27 frames are 0.45 s and the next 6 make 0.55 s, which leaves three
  // frames on either side of the 0.5 s delay. The 120 frames at time scale 0 must not count
  // towards it.
  Frames(27);
  EXPECT_TRUE(fired.empty());
  Frames(6);
  EXPECT_EQ(fired, std::vector<int>{1});
  director.AddWaitEvent(0, [&] { fired.push_back(3); });
  Frames(1);
  EXPECT_EQ(fired, (std::vector<int>{1, 3})) << "armed again once the first ran";
}

}  // namespace

namespace {

// What the save shows at a start after the guide, and the steps it asks for
// again (the queue is not saved).
struct Unlocked {
  const char* name;
  int rooms;           // rooms 1 .. n; room 3 brings the heroes
  int heroOneLevel;    // 0: no hero 1
  std::set<int> done;  // flags already set
  // The expected queue, in order; the poll takes the front one.
  std::vector<int> queued;
};

// Lets a failing case be printed by its name.
std::ostream& operator<<(std::ostream& os, const Unlocked& u) { return os << u.name; }

class UnlockedStepsTest : public GuideDirectorTest, public ::testing::WithParamInterface<Unlocked> {};

TEST_P(UnlockedStepsTest, AreAskedForAgainAtAStartAfterTheGuideAndStartOnThePoll) {
  const Unlocked& u = GetParam();
  // This replaces the fixture's own sheet and must come before the game starts. No case has more
  // than one hero, so the arena's count of 2 is never reached.
  WriteSheet("AppConst", R"({"ArenaUnlockHeroCount": 2, "HeroUnlockedRooms": 3, "TechnologyTreesUnlocked": 4})");
  for (int s = 100; s <= 106; ++s) ScriptTriggered(static_cast<GuideStep>(s));
  PlayerDataMgr& mgr = StartGame(6);
  ChapterData& c = Chapter();
  c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  for (int id = 1; id <= u.rooms; ++id) {
    auto room = Box<ShopRoomSave>::Make();
    room->id = id;
    c.shopRoomSaveList.Add(std::move(room));
  }
  if (u.heroOneLevel > 0) {
    auto hero = Box<HeroicRoleSave>::Make(1, 0);
    hero->Level = u.heroOneLevel;
    mgr.GetAllHeroicRoleSave().Add(1, std::move(hero));
  }
  // Each flag from 100 to 106 is written, set or not, so a case depends on nothing the new save
  // put there.
  for (int s = 100; s <= 106; ++s) mgr.GetGuideRateDic().Set(s, u.done.count(s) > 0);

  GuideMgr::Ins()->OnInit();
  std::vector<int> queued;
  for (const GuideQueue& q : GuideMgr::triggerGuideQue()) queued.push_back(static_cast<int>(q.guideStep));
  EXPECT_EQ(queued, u.queued);
  EXPECT_FALSE(GuideMgr::isBeginTrgGuide) << "only queued: the poll starts it";
  // The start's offline earnings come first (a new game counts as long away).
  Frames(70);
  ASSERT_TRUE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
  EXPECT_TRUE(entered_.empty()) << "nothing starts over the offline earnings";
  // With the panel gone, 70 frames are about 1.17 s, a little more than one round of the poll. The
  // script then waits for a tap on its line, so a case with two queued steps still shows a single
  // entry.
  FunctionMerge::HideUI<OfflineRewardsPanel>();
  Frames(70);
  if (u.queued.empty()) {
    EXPECT_TRUE(entered_.empty());
  } else {
    EXPECT_EQ(entered_, std::vector<int>{u.queued.front()}) << "the poll starts the first within about a second";
  }
}

// The cases stand on both sides of each condition. Three rooms ask for 101 and two do not; hero 1
// at level 1 asks for 102 and at level 2 does not; a flag already set takes its step out.
// BothSteps meets both conditions with no flag set and so expects 101 before 102.
INSTANTIATE_TEST_SUITE_P(
    Director, UnlockedStepsTest,
    ::testing::Values(Unlocked{"HeroesRoomBuilt", 3, 0, {}, {101}},
                      Unlocked{"HeroesStepDone", 3, 0, {101}, {}},
                      Unlocked{"BeforeTheHeroesRoom", 2, 0, {}, {}},
                      Unlocked{"FirstHeroAtLevelOne", 3, 1, {101}, {102}},
                      Unlocked{"FirstHeroRaised", 3, 2, {101}, {}},
                      Unlocked{"BothSteps", 4, 1, {}, {101, 102}},
                      Unlocked{"BothDone", 4, 1, {101, 102}, {}},
                      Unlocked{"OnlyTheManagersSteps", 8, 0, {}, {101}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
