// Currencies by id and by name: masking, clamping, tests that spend only when
// covered, the milestones of the building value and the calls into the top
// bar, the resource effect and the gold quests.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/save/RestId.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/QuestManage.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// The Passport thresholds let a building value of 52 land exactly on level 3. The gold task sits
// in slot 0 with two other kinds beside it, so gold that is counted for the wrong slot is noticed.
class ResourcesTest : public korvel::test::SaveAccessorTest {
 protected:
  ResourcesTest() {
    WriteSheet("Passport", R"([{"PassLv":1,"NeedVal":10},{"PassLv":2,"NeedVal":45},{"PassLv":3,"NeedVal":52},{"PassLv":4,"NeedVal":60}])");
    // Phase 1: a gold task of 1000 in slot 0, then two other tasks.
    WriteSheet("Quest", R"([{"TaskPhaseId":1,"Sorting":1,"Type":18,"objNum":[1000]},
                            {"TaskPhaseId":1,"Sorting":2,"Type":10,"objNum":[3]},
                            {"TaskPhaseId":1,"Sorting":3,"Type":2,"objID":[1],"objNum":[5]}])");
  }
  // Open the bar before the change under test: starNum and endNum of its counters then hold the
  // amounts a change runs from and to.
  TopDataPanel& Bar() { return *FunctionMerge::ShowUI<TopDataPanel>(); }
  static std::vector<korvel::test::ResBurst> Bursts() { return korvel::test::ResBursts(); }
};

TEST_F(ResourcesTest, MaskedAmountsReadZeroWhenTheStoredWordEqualsItsKey) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_EQ(mgr.data->Jewel, mgr.data->jewelKey);
  EXPECT_EQ(mgr.GetJewel(), 0);
  EXPECT_EQ(mgr.GetResNum(10), 0);
  // Copying the key into the word is the shortest way to an amount of 0, whatever key was drawn.
  Chapter().gold = Chapter().goldKey;
  EXPECT_EQ(mgr.GetGold(-1), 0);

  mgr.SetGold(250);
  const BigInt word = Chapter().gold;
  // A change of 0 leaves the amount at 250 but still stores it under a new key, so the stored word
  // differs. The key is at least 10000 and below 100000000.
  mgr.SetGold(0);
  EXPECT_NE(Chapter().gold, word) << "every write draws a new key";
  EXPECT_EQ(mgr.GetGold(-1), 250);
  EXPECT_EQ(mgr.GetCurGold_ToString(-1), "250");
  EXPECT_GE(Chapter().goldKey, 10000);
  EXPECT_LT(Chapter().goldKey, 100000000);
}

TEST_F(ResourcesTest, GoldClampsAtZeroAndOnlyEarningsCountForTheGoldQuest) {
  PlayerDataMgr& mgr = NewGame();
  mgr.data->CurGameGuide = 6;
  TopDataPanel& bar = Bar();
  korvel::test::HearEffectSounds();
  // Earned before the quests are initialised, so these 400 do not count for the gold task.
  mgr.SetGold(400);
  QuestManage::Ins()->OnInit();
  TaskDataSave& task = *mgr.GetTaskData(-1);

  // 400 - 1000 stops at 0, and the counter in the bar runs from 400 to 0, not to the unclamped
  // -600.
  mgr.SetGold(-1000);
  EXPECT_EQ(mgr.GetGold(-1), 0);
  EXPECT_EQ(bar._GoldCount_Text->starNum, 400);
  EXPECT_EQ(bar._GoldCount_Text->endNum, 0);
  EXPECT_EQ(task.completionNum[0], 0) << "a loss counts nothing";

  mgr.SetGold(400);
  EXPECT_EQ(task.state[0], 0);
  mgr.SetGold(700);
  EXPECT_EQ(task.state[0], 1);
  // 400 + 700 passes the goal of 1000. The full sum is kept and not cut to the goal, and the slot
  // is then closed to further gold.
  EXPECT_EQ(task.completionNum[0], 1100);
  mgr.SetGold(50);
  EXPECT_EQ(task.completionNum[0], 1100) << "a finished slot stays as it is";
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_TaskComp), 1) << "the task banner once";
  EXPECT_EQ(task.completionNum[1], 0) << "other task kinds are not counted with gold";

  // With the effect, the amount pops up as "30" while the counter stays at 0 + 400 + 700 + 50 =
  // 1150.
  mgr.SetGold(30, true);
  EXPECT_EQ(korvel::test::ResPopups(), std::vector<std::string>{"30"});
  EXPECT_EQ(bar._GoldCount_Text->endNum, 1150) << "with the effect the counter is left to its icons";
}

// A check with use set spends only when the amount is covered: 30 - 20 leaves 10, and 11 is
// refused without a log because nothing is written. A direct change is not checked first: 10 - 25
// is logged and stored as 0.
TEST_F(ResourcesTest, GemsBelowZeroLogAndStopAtZero) {
  PlayerDataMgr& mgr = NewGame();
  TopDataPanel& bar = Bar();
  mgr.SetJewel(30);
  EXPECT_TRUE(mgr.CheckJewel(20, true));
  EXPECT_EQ(mgr.GetJewel(), 10);
  EXPECT_FALSE(mgr.CheckJewel(11, true));
  EXPECT_EQ(mgr.GetJewel(), 10);
  EXPECT_FALSE(log_.Contains("钻石少于0"));
  mgr.SetJewel(-25);
  EXPECT_TRUE(log_.Contains("钻石少于0"));
  EXPECT_EQ(mgr.GetJewel(), 0);
  EXPECT_EQ(bar._jewelCount_Text->starNum, 10);
  EXPECT_EQ(bar._jewelCount_Text->endNum, 0);
  EXPECT_EQ(mgr.data->Jewel, mgr.data->jewelKey);
}

// Going from 38 to 52 crosses 40 and 50, and each gets its own event although it was one change.
// eventRend_Star counts the tens already sent, 3 before and 5 after, so a milestone is not sent
// twice. The pass level is the number of thresholds reached; 52 meets the third exactly and 60 is
// still out of reach.
TEST_F(ResourcesTest, BuildingValueSendsEachMilestoneAndRecountsThePassLevel) {
  PlayerDataMgr& mgr = NewGame();
  TopDataPanel& bar = Bar();
  Chapter().BuildingValue = 38;
  Chapter().eventRend_Star = 3;
  mgr.SetBuildingValue(14);
  EXPECT_EQ(mgr.GetBuildingVlue(-1), 52);
  EXPECT_EQ(Chapter().eventRend_Star, 5);
  EXPECT_EQ(events_, (std::vector<Event>{{"event_glory", "glory_lv", "glory_1_40"}, {"event_glory", "glory_lv", "glory_1_50"}}));
  EXPECT_TRUE(log_.Contains("建设值打点-40"));
  EXPECT_EQ(mgr.data->storeDataSave->PassLv, 3) << "NeedVal 10, 45 and 52 are reached";
  EXPECT_EQ(bar._starCount_Text->starNum, 38);
  EXPECT_EQ(bar._starCount_Text->endNum, 52);

  mgr.SetBuildingValue(0);
  mgr.SetBuildingValue(-5);
  EXPECT_EQ(mgr.GetBuildingVlue(-1), 52) << "building value only grows";
  EXPECT_EQ(events_.size(), 2u);
}

// The use flag has no effect for building value, and an equal value is enough. Adding through the
// general setter with id 3 is refused with a log, since the milestones and the pass level belong
// to SetBuildingValue.
TEST_F(ResourcesTest, CheckingBuildingValueComparesAndNeverSpends) {
  PlayerDataMgr& mgr = NewGame();
  Chapter().BuildingValue = 20;
  EXPECT_TRUE(mgr.CheckBuildingValue(20, true));
  EXPECT_FALSE(mgr.CheckBuildingValue(21, true));
  EXPECT_FALSE(mgr.CheckResNum(3, 21, true));
  EXPECT_EQ(mgr.GetBuildingVlue(-1), 20);
  mgr.SetResNum(3, 5, false);
  EXPECT_TRUE(log_.Contains("不能在这添加建筑值"));
  EXPECT_EQ(mgr.GetBuildingVlue(-1), 20);
}

TEST_F(ResourcesTest, PlainCountersClampAtZeroAndSpendOnlyWhenCovered) {
  // Pairs a resource id with the field behind it. The pointer to member lets one loop set the
  // field directly and then check that the id reaches the same one.
  struct Field {
    int id;
    int32_t PlayerData::*field;
  };
  for (Field f : {Field{4, &PlayerData::heroExpGold}, Field{5, &PlayerData::techSkillPoint}, Field{8, &PlayerData::HeroSkillPos},
                  Field{9, &PlayerData::weapStone}}) {
    SCOPED_TRACE(f.id);
    PlayerDataMgr& mgr = NewGame();
    // The steps from here: 3 - 2 = 1, 1 - 5 stops at 0, then 7 are added, 8 are refused and 7 are
    // spent.
    mgr.data.get()->*f.field = 3;
    mgr.SetResNum(f.id, -2, false);
    EXPECT_EQ(mgr.GetResNum(f.id), 1);
    mgr.SetResNum(f.id, -5, false);
    EXPECT_EQ(mgr.GetResNum(f.id), 0);
    mgr.SetResNum(f.id, 7, false);
    EXPECT_FALSE(mgr.CheckResNum(f.id, 8, true));
    EXPECT_EQ(mgr.GetResNum(f.id), 7) << "a failed spend takes nothing";
    EXPECT_TRUE(mgr.CheckResNum(f.id, 7, true));
    EXPECT_EQ(mgr.GetResNum(f.id), 0);
  }
  PlayerDataMgr& mgr = NewGame();
  mgr.SetTechSkillPoint(4, true);
  EXPECT_EQ(Bursts(), (std::vector<korvel::test::ResBurst>{{5, "4"}}));
}

// One ticket does not cover two, so nothing is taken; after one more is added both are spent.
// Unlike the other counters this one is not clamped: a change of -1 from 0 is logged and still
// stored. Only the addition made with the effect flag gives a burst.
TEST_F(ResourcesTest, ArenaTicketsAreSpentOnlyWhenCoveredAndNeverRead) {
  PlayerDataMgr& mgr = NewGame();
  mgr.data->arenaRankData->ChallengeCount = 1;
  EXPECT_FALSE(mgr.CheckResNum(7, 2, true));
  EXPECT_EQ(mgr.data->arenaRankData->ChallengeCount, 1);
  mgr.SetResNum(7, 1, true);
  EXPECT_TRUE(mgr.CheckResNum(7, 2, true));
  EXPECT_EQ(mgr.data->arenaRankData->ChallengeCount, 0);
  EXPECT_EQ(mgr.GetResNum(7), 0);
  mgr.SetResNum(7, -1, false);
  EXPECT_TRUE(log_.Contains("调用错误，此处只能增加"));
  EXPECT_EQ(mgr.data->arenaRankData->ChallengeCount, -1) << "added all the same";
  ASSERT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(Bursts()[0].id, 7);
}

TEST_F(ResourcesTest, KeysGoThroughTheirMaskedCounters) {
  PlayerDataMgr& mgr = NewGame();
  mgr.SetResNum(11, 5, true);
  EXPECT_EQ(mgr.GetResNum(11), 5);
  EXPECT_NE(mgr.data->silverKeyCount, 5) << "stored masked";
  EXPECT_FALSE(mgr.CheckResNum(11, BigInt(6), true));
  EXPECT_TRUE(mgr.CheckResNum(11, BigInt(5), true));
  EXPECT_EQ(mgr.GetResNum(11), 0);
  // The price is larger than 64 bits can hold, so it must be compared as a big integer; cut down
  // to an int it could look affordable.
  EXPECT_FALSE(mgr.CheckResNum(12, BigInt("99999999999999999999"), true));
  ASSERT_EQ(Bursts().size(), 1u) << "spending plays no effect";
  EXPECT_EQ(Bursts()[0].id, 11);
}

TEST_F(ResourcesTest, ErrorIdsAndUnknownIdsChangeNothing) {
  PlayerDataMgr& mgr = NewGame();
  const PlayerData before = *mgr.data;
  EXPECT_EQ(mgr.GetResNum(1), 0);
  EXPECT_TRUE(log_.Contains("金币不能从这里获取"));
  EXPECT_FALSE(mgr.CheckResNum(6, 1, false));
  mgr.SetResNum(6, 1, false);
  // One log from the check and one from the change, both with id 6.
  EXPECT_EQ(log_.Count("错误"), 2);
  // Both the int and the BigInt overload have to ignore an id that has no resource.
  mgr.SetResNum(16, 100, true);
  mgr.SetResNum(16, BigInt(100), true);
  mgr.SetResNum(13, 100, true);
  EXPECT_FALSE(mgr.CheckResNum(13, 1, false));
  EXPECT_TRUE(*mgr.data == before);
  EXPECT_TRUE(Bursts().empty());
}

// Gems and hero experience are 32-bit. 5000000000 is above 2147483647 and is stored as that limit
// with a log. The large negative amount is cut the same way and then clamped to 0 like any loss.
TEST_F(ResourcesTest, BigAmountsBeyondThirtyTwoBitsSaturateAndLog) {
  PlayerDataMgr& mgr = NewGame();
  mgr.SetResNum(2, BigInt("5000000000"), false);
  EXPECT_EQ(mgr.GetJewel(), INT32_MAX);
  EXPECT_FALSE(log_.entries().empty());
  mgr.SetResNum(4, BigInt("-5000000000"), false);
  EXPECT_EQ(mgr.GetHeroExpGold(), 0);
  mgr.SetResNum(1, BigInt("5000000000"), false);
  EXPECT_EQ(mgr.GetGold(-1), BigInt("5000000000")) << "gold stays a big integer";
  // Ids and amounts are paired by position: gold loses 1 and hero experience gains 6.
  mgr.SetResNum({1, 4}, std::vector<BigInt>{BigInt(-1), BigInt(6)}, false);
  EXPECT_EQ(mgr.GetGold(-1), BigInt("4999999999"));
  EXPECT_EQ(mgr.GetHeroExpGold(), 6);
}

// Both conditions have to hold before anything is spent. With 9 stars against the required 10,
// even 500 gold do not cover a price of 100; at 10 stars the same call takes the 100 and leaves
// 400.
TEST_F(ResourcesTest, TestsWithAStarRequirementSpendNothingBelowIt) {
  PlayerDataMgr& mgr = NewGame();
  mgr.SetGold(500);
  Chapter().BuildingValue = 9;
  EXPECT_FALSE(mgr.CheckResNum(1, BigInt(100), 10, true));
  EXPECT_EQ(mgr.GetGold(-1), 500);
  EXPECT_FALSE(mgr.CheckResNum(1, 100, 10));
  Chapter().BuildingValue = 10;
  EXPECT_TRUE(mgr.CheckResNum(1, 100, 10));
  EXPECT_EQ(mgr.GetGold(-1), 500) << "the test without use spends nothing";
  EXPECT_TRUE(mgr.CheckResNum(1, BigInt(100), 10, true));
  EXPECT_EQ(mgr.GetGold(-1), 400);
  EXPECT_FALSE(mgr.CheckGold(401, true));
  EXPECT_EQ(mgr.GetGold(-1), 400);
}

// The total sums the chapters, 30 + 12 = 42, and an equal requirement passes. Asking for chapter 2
// by number still gives its own 12.
TEST_F(ResourcesTest, AllChaptersAddUpTheirBuildingValue) {
  PlayerDataMgr& mgr = NewGame();
  Chapter().BuildingValue = 30;
  mgr.data->AddChapter(2);
  mgr.GetChapter(2)->BuildingValue = 12;
  EXPECT_EQ(mgr.GetAllBuildingValue(), 42);
  EXPECT_TRUE(mgr.CheckAllBuildingValue(42));
  EXPECT_FALSE(mgr.CheckAllBuildingValue(43));
  EXPECT_EQ(mgr.GetBuildingVlue(2), 12);
}

}  // namespace
