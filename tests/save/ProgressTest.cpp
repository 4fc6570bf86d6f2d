// Progress records: main tasks, technology, tutorial, lottery, ad events and
// the scene level.
#include <gtest/gtest.h>

#include "game/core/boot/InputTestMgr.h"
#include "game/shop/TechSkillManage.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Phase 1 has five tasks for three slots, which leaves two to move up, and phase 2 has exactly
// three. Each technology has a row for level 0, as a skill that is not yet unlocked is looked up
// too. The sheets are written in the constructor so that they are there before a test starts a
// game.
class ProgressTest : public korvel::test::SaveAccessorTest {
 protected:
  ProgressTest() {
    WriteSheet("AppConst", R"({"DailyLottoPlays": 3})");
    WriteSheet("Quest", R"([{"TaskPhaseId":1,"Sorting":1,"Type":1},{"TaskPhaseId":1,"Sorting":2,"Type":2},
                            {"TaskPhaseId":1,"Sorting":3,"Type":3},{"TaskPhaseId":1,"Sorting":4,"Type":4},
                            {"TaskPhaseId":1,"Sorting":5,"Type":5},{"TaskPhaseId":2,"Sorting":1,"Type":9},
                            {"TaskPhaseId":2,"Sorting":2,"Type":10},{"TaskPhaseId":2,"Sorting":3,"Type":11}])");
    WriteSheet("TechUI", R"([{"ID":1001},{"ID":1002}])");
    WriteSheet("TechConfig", R"([{"ID":1001,"lv":0,"SkillTepy":1,"SkillEffValue":0},{"ID":1001,"lv":1,"SkillTepy":1,"SkillEffValue":5},
                                 {"ID":1001,"lv":2,"SkillTepy":1,"SkillEffValue":12},{"ID":1002,"lv":0,"SkillTepy":3,"SkillEffValue":0},
                                 {"ID":1002,"lv":1,"SkillTepy":3,"SkillEffValue":2}])");
  }
  // Passing -1 selects the current chapter. The reference points into the running save, so call
  // this after NewGame.
  TaskDataSave& Tasks() { return *PlayerDataMgr::Ins()->GetTaskData(-1); }
};

TEST_F(ProgressTest, CompletedSlotsTakeTheNextSortingUntilThePhaseRunsOut) {
  PlayerDataMgr& mgr = NewGame();
  TaskDataSave& t = Tasks();
  ASSERT_EQ(t.taskIndex, (NetArray<int32_t>{0, 1, 2}));
  // Leftovers of the finished task, set so that the checks below can see both being cleared.
  t.completionNum[0] = 7;
  t.state[0] = 1;
  mgr.GoToNextTask(0);
  EXPECT_EQ(t.taskIndex[0], 3);
  EXPECT_EQ(t.taskId[0], 4) << "sorting 4";
  EXPECT_EQ(t.completionNum[0], 0);
  EXPECT_EQ(t.state[0], 0);
  mgr.GoToNextTask(1);
  EXPECT_EQ(t.taskIndex[1], 4);
  EXPECT_EQ(t.taskId[1], 5) << "sorting 5";
  // Rows 0 to 4 of phase 1 are now used up, so slot 2 gets -1 as task and index, and state 3 marks
  // it as ended.
  mgr.GoToNextTask(2);
  EXPECT_EQ(t.taskId[2], -1);
  EXPECT_EQ(t.taskIndex[2], -1);
  EXPECT_EQ(t.state[2], 3);
  mgr.GoToNextTask(0);
  EXPECT_EQ(t.taskId[0], -1) << "once a slot has ended the next completion ends too";
  EXPECT_EQ(t.state[0], 3);
  // Four calls, four completions: the two that found no further task count as well.
  EXPECT_EQ(t.accompNum, 4);

  mgr.GoToNextTaskPhase();
  EXPECT_EQ(t.phase, 2);
  // The task ids are the Type values of the rows of phase 2 in Sorting order.
  EXPECT_EQ(t.taskId, (NetArray<int32_t>{9, 10, 11}));
  mgr.GoToNextTaskPhase();
  EXPECT_EQ(t.phase, -1) << "no phase 3";
}

TEST_F(ProgressTest, TechnologyLevelsSetTheirBonus) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_EQ(mgr.GetTechSkillLv(1001), 0);
  EXPECT_EQ(mgr.GetTechSkillLv(77), 0);
  EXPECT_TRUE(mgr.GetTechSkillSave()->skillList.ContainsKey(77)) << "added at level 0";
  mgr.UnlockTechSkill(1001);
  EXPECT_FLOAT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1), 5);
  mgr.UpTechSkill(1001);
  EXPECT_EQ(mgr.GetTechSkillLv(1001), 2);
  // The value of a level replaces that of the level before: level 2 gives 12, not 5 + 12 = 17.
  EXPECT_FLOAT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1), 12);
  EXPECT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_3), 0);

  // With the running bonuses gone, InitSkillBonus has to rebuild them from the saved levels alone:
  // 1001 at level 2 gives 12 and 1002 at level 1 gives 2.
  TechSkillEff::skillEffList().clear();
  mgr.GetTechSkillSave()->skillList.Remove(77);  // no such technology: it would read row 0
  mgr.GetTechSkillSave()->skillList.Set(1002, 1);
  TechSkillManage::InitSkillBonus();
  EXPECT_FLOAT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1), 12);
  EXPECT_FLOAT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_3), 2);
}

TEST_F(ProgressTest, TheTutorialSwitchAndTheTriggeredSteps) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_EQ(mgr.GetCurGuideRate(), 1) << "a new game starts at step 1";
  mgr.SetCurGuideRate(GuideStep::buildFristRoom);
  EXPECT_TRUE(mgr.IsOnGuide());
  EXPECT_FALSE(mgr.CheckGuideRate(GuideStep::unlockArena));
  ASSERT_FALSE(mgr.data->gameGuideRate.IsNull());
  // The first check created the map with its seven steps. It was null until then, which is why the
  // null test comes after the check.
  EXPECT_EQ(mgr.data->gameGuideRate.Count(), 7);
  EXPECT_FALSE(mgr.CheckGuideRate(GuideStep::GuideTask));
  EXPECT_EQ(mgr.data->gameGuideRate.Count(), 8) << "an unknown step is added as not done";
  // The map is keyed by the number of the step, 104 for unlockArena. The getter hands out the
  // stored map, so this change is seen by the next check.
  mgr.GetGuideRateDic().Set(104, true);
  EXPECT_TRUE(mgr.CheckGuideRate(GuideStep::unlockArena));
  EXPECT_TRUE(mgr.GetGuideRateDic().ContainsKey(0));

  // With the switch on, the stored step is ignored: 2 is saved, 6 is reported, and a step that was
  // never recorded counts as done. The flag sits on a singleton, so the test resets it at the end.
  InputTestMgr::Ins()->isCloseGuide = true;
  PlayerDataMgr& off = NewGame();
  off.data->CurGameGuide = 2;
  EXPECT_EQ(off.GetCurGuideRate(), 6);
  EXPECT_FALSE(off.IsOnGuide());
  EXPECT_TRUE(off.CheckGuideRate(GuideStep::BattleBoss));
  InputTestMgr::Ins()->isCloseGuide = false;
}

// The argument is a change, not a new value, and the result stays between 0 and DailyLottoPlays. 2
// + 5 stops at 3, and 3 - 9 stops at 0. The daily reset fills the count up to 3 and empties the
// list of rewards already won.
TEST_F(ProgressTest, LotteryPlaysStayWithinTheDailyCount) {
  PlayerDataMgr& mgr = NewGame();
  LotterySave& lottery = *mgr.GetLotteryDataSave();
  lottery.LotteryCount = 2;
  mgr.SetLotteryTimes(5);
  EXPECT_EQ(lottery.LotteryCount, 3);
  mgr.SetLotteryTimes(-9);
  EXPECT_EQ(lottery.LotteryCount, 0);
  lottery.LotteryHasRewardList.Add(4);
  mgr.ResetLotteryTimes();
  EXPECT_EQ(lottery.LotteryCount, 3);
  EXPECT_EQ(mgr.GetLotteryHasRewardList().Count(), 0);
  // A null list, as opposed to an empty one. The getter answers with a separate empty list, so
  // entries added to that answer would not reach the save.
  lottery.LotteryHasRewardList = NetList<int32_t>();
  EXPECT_FALSE(mgr.GetLotteryHasRewardList().IsNull());
  EXPECT_TRUE(lottery.LotteryHasRewardList.IsNull()) << "the empty answer is not stored";
}

TEST_F(ProgressTest, AdEventsRunInTheirOrder) {
  PlayerDataMgr& mgr = NewGame();
  EventAdSave_Lift& left = *mgr.GetSpecialEventSave();
  // Any value other than -1 would do; it shows that changing the event clears the old draw.
  left.RewardRand = 77;
  mgr.ChangeSpecialEvent();
  EXPECT_EQ(left.eventType, AdsEventType_Left::ST_Event1) << "the second event needs a hero";
  EXPECT_EQ(left.RewardRand, -1);
  // One hero is enough to make the second event available. The next two calls then go to ST_Event2
  // and back to ST_Event1.
  mgr.GetAllHeroicRoleSave().Add(1, Box<HeroicRoleSave>::Make());
  mgr.ChangeSpecialEvent();
  EXPECT_EQ(left.eventType, AdsEventType_Left::ST_Event2);
  mgr.ChangeSpecialEvent();
  EXPECT_EQ(left.eventType, AdsEventType_Left::ST_Event1);
  EXPECT_EQ(mgr.GetSpecialEventSave(5), nullptr);
  EXPECT_TRUE(log_.Contains("为获取事件信息"));

  // Starts from an empty map so that the getter has to fill in the entries. They begin as Over,
  // which is why no speed-up is active before one of them is changed by hand.
  Chapter().eventAdSave_right = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>::New();
  auto* taps = mgr.GetAllTouchAdSaveList();
  ASSERT_EQ(taps->Count(), 3);
  taps->ForEach([](AdsEventType_Right, const Box<AdsSave_Right>& e) { EXPECT_EQ(e->touchAdState, AdState_Right::Over); });
  EXPECT_FALSE(taps->ContainsKey(AdsEventType_Right::T_Down));
  EXPECT_FALSE(mgr.CheckAddSpeed());
  (*taps->Find(AdsEventType_Right::T_Celebration))->upSpeedDownTime = 3;
  (*taps->Find(AdsEventType_Right::T_Celebration))->touchAdState = AdState_Right::inProgress;
  // A single running celebration with time left turns on both the speed and the revenue bonus.
  EXPECT_TRUE(mgr.CheckAddSpeed());
  EXPECT_TRUE(mgr.CheckUpRevenue());
  EXPECT_EQ(mgr.GetAllTouchAdSaveList(4), nullptr);
  EXPECT_TRUE(log_.Contains("未找到点触广告:4"));
}

TEST_F(ProgressTest, SceneLevels) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_EQ(mgr.GetGameSceneLevel(), 2);
  // The argument is added to the progress: 4 and then 3 give 7.
  mgr.SetGameSceneLevelProgress(4);
  mgr.SetGameSceneLevelProgress(3);
  EXPECT_EQ(mgr.GetGameSceneLevelProgress(), 7);
  // Adding 1 to this as a plain int would overflow, so the sum has to be capped before it is
  // stored.
  Chapter().gameSceneLevel->progress = INT32_MAX;
  mgr.SetGameSceneLevelProgress(1);
  EXPECT_EQ(mgr.GetGameSceneLevelProgress(), INT32_MAX) << "a kill past the top of int keeps it there";
  mgr.SetNewGameSceneLevel();
  // The event carries the chapter and the level just finished, 1 and 2. It has to be built before
  // the level goes to 3 and the progress back to 0.
  EXPECT_EQ(events_, (std::vector<Event>{{"event_level", "level_num", "level_1_2"}}));
  EXPECT_EQ(mgr.GetGameSceneLevel(), 3);
  EXPECT_EQ(mgr.GetGameSceneLevelProgress(), 0);
  Chapter().gameSceneLevel->Level = 10;
  EXPECT_TRUE(mgr.GetLasBossIsDie(1));
  EXPECT_FALSE(mgr.GetLasBossIsDie(-1)) << "-1 is not the current chapter here";
  EXPECT_FALSE(mgr.GetLasBossIsDie(2));
}

}  // namespace
