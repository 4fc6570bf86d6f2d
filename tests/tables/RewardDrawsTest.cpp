/*
 * Tests the weighted draws behind the lottery, the divination gifts and the review texts. The
 * first test hands WeightedPosition its draw directly, so the edges are exact. The others write a
 * small sheet, draw many times with a seeded generator and count the results. They also pin what
 * comes back when no row can win: a null pointer, -1 or row 0, depending on the function.
 */
#include <map>

#include "game/tables/rules/RewardDraws.h"
#include "game/tables/sheets/EvaluateTXT.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class RewardDrawsTest : public korvel::test::SheetTest {
 protected:
  engine::Random random_{5};
};

TEST(WeightedPositionTest, TheFirstRunningSumAboveTheDrawWins) {
  const std::vector<int> w{10, 30, 60};
  EXPECT_EQ(TableRules::WeightedPosition(w, 0), 0);
  EXPECT_EQ(TableRules::WeightedPosition(w, 9), 0);
  // The running sums are 10, 40 and 100, so 39 is the last draw of position 1 and 40 the first of
  // position 2. Valid draws end at 99, and 100 finds nothing.
  EXPECT_EQ(TableRules::WeightedPosition(w, 39), 1);
  EXPECT_EQ(TableRules::WeightedPosition(w, 40), 2);
  EXPECT_EQ(TableRules::WeightedPosition(w, 100), -1);
  // A weight of 0 is skipped: at r = 0 the first row of weight 0 does not exceed it.
  EXPECT_EQ(TableRules::WeightedPosition(std::vector<int>{0, 5}, 0), 1);
}

// The spin draws from [0, total): a row of weight 0 is never the prize.
TEST_F(RewardDrawsTest, LotteryNeverGivesAWeightlessNegativeOrWonRow) {
  WriteSheet("Lottery", R"([{"ID":1,"Weight":0,"RewardType":1},{"ID":2,"Weight":5,"RewardType":2},
                            {"ID":3,"Weight":5,"RewardType":-1},{"ID":4,"Weight":5,"RewardType":3},
                            {"ID":5,"Weight":0,"RewardType":4}])");
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[TableRules::DrawLotteryPrize({}, random_)->ID];
  EXPECT_EQ(seen.size(), 2u);
  // Rows 2 and 4 share the weight equally, about 1000 draws each, so 800 leaves wide room for
  // chance.
  EXPECT_GT(seen[2], 800);
  EXPECT_GT(seen[4], 800);

  for (int i = 0; i < 100; ++i) EXPECT_EQ(TableRules::DrawLotteryPrize({2}, random_)->ID, 4);
  // With both prizes already won the total weight is 0, which gives null and one log line. A
  // caller must check the pointer before using it.
  EXPECT_EQ(TableRules::DrawLotteryPrize({2, 4}, random_), nullptr);
  EXPECT_EQ(log_.Count("没有随机到，随机数为：0"), 1);
}

TEST_F(RewardDrawsTest, DivinationDrawsOnlyTheChaptersGifts) {
  WriteSheet("Divination", R"([{"ID":1,"Weight":10,"UnlockCh":1},{"ID":2,"Weight":0,"UnlockCh":1},
                               {"ID":3,"Weight":10,"UnlockCh":1},{"ID":4,"Weight":50,"UnlockCh":2}])");
  std::map<int, int> seen;
  for (int i = 0; i < 500; ++i) ++seen[TableRules::DrawDivinationGift(1, random_).ID];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[1], 150);
  EXPECT_GT(seen[3], 150);
  std::map<int, int> two;
  for (int i = 0; i < 500; ++i) ++two[TableRules::DrawDivinationGiftId(2, random_)];
  // Row 4 would hold 50 of 70 weight even with gifts 1 and 3 in the draw, about 357 of 500, so
  // this bound holds either way.
  EXPECT_GT(two[4], 250);
  EXPECT_EQ(two.count(2), 0u);
  EXPECT_FALSE(log_.Contains("错误"));
}

TEST_F(RewardDrawsTest, DivinationWithoutWeightGivesTheMissOfRowZero) {
  WriteSheet("Divination", R"([{"ID":1,"Weight":0,"UnlockCh":1,"AwardMIN":[2,5]},{"ID":2,"Weight":0,"UnlockCh":1}])");
  EXPECT_EQ(TableRules::DrawDivinationGiftId(1, random_), -1);
  EXPECT_EQ(log_.Count("随机奖励错误"), 1);
  // The missed draw's ID of -1 matches no row, so the lookup logs it and hands back the first row.
  // The addresses are compared to show it is that very row, not a copy.
  Divination_PropertyBase& gift = TableRules::DrawDivinationGift(1, random_);
  EXPECT_EQ(&gift, &Divination_DataGetter::GetArray()[0]);
  EXPECT_EQ(log_.Count("表格：Divination 中找不到ID： -1"), 1);
}

TEST_F(RewardDrawsTest, ReviewAlternativesAreCountedWithinTheirRun) {
  WriteSheet("EvaluateTXT", R"([{"ID":7,"Weight":10},{"ID":3,"Weight":50},{"ID":3,"Weight":0},{"ID":3,"Weight":50}])");
  std::map<int, int> seen;
  // The result is a position inside the run of rows with ID 3, not in the sheet: 0 and 2 can come,
  // and 1 has weight 0.
  for (int i = 0; i < 400; ++i) ++seen[TableRules::PickEvaluateAlternative(3, random_)];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen.count(1), 0u);
  EXPECT_EQ(TableRules::PickEvaluateAlternative(7, random_), 0);
  EXPECT_EQ(TableRules::PickEvaluateAlternative(9, random_), -1);
}

}  // namespace
