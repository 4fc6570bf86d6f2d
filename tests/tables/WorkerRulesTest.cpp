/*
 * Tests the number rules for clerks, the forge, craftsmen, wild resources, rooms, scene monsters,
 * the arena, the pass and a few lookups. Rules that take a row get one filled in by hand, and
 * those that search a table get a sheet written first. Most checks sit on both sides of a
 * threshold, where an off-by-one would show. Searches that find nothing differ in their answer,
 * from a null pointer or -1 to a fallback row, so callers can't treat them alike.
 */
#include <set>

#include "game/tables/rules/ArenaRules.h"
#include "game/tables/rules/ProgressRules.h"
#include "game/tables/rules/SceneMonsterRules.h"
#include "game/tables/rules/WorkerRules.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;
using namespace Korvel::TableRules;

namespace {

class TableRulesTest : public korvel::test::SheetTest {
 protected:
  engine::Random random_{3};
};

TEST_F(TableRulesTest, ClerkPricesAndServiceTimes) {
  WaiterBase_PropertyBase clerk;
  clerk.unlockCost = 500;
  clerk.BasicCost = 100;
  clerk.IncreaseCost = 40;
  clerk.BuyTime = 10;
  clerk.upReduceTime = 0.35f;
  // Step 0 costs unlockCost alone. Later steps cost BasicCost + step x IncreaseCost, so step 3 is
  // 100 + 3 x 40 = 220.
  EXPECT_EQ(ClerkStepPrice(clerk, 0), 500);
  EXPECT_EQ(ClerkStepPrice(clerk, 1), 140);
  EXPECT_EQ(ClerkStepPrice(clerk, 3), 220);
  // 10 - 3 x 0.35 = 8.95. EXPECT_EQ compares floats exactly, so even a reordered calculation can
  // fail here.
  EXPECT_EQ(ClerkServiceTime(clerk, 3), 8.95f);
  EXPECT_EQ(ClerkServiceTime(clerk, 1), 9.65f);
}

TEST_F(TableRulesTest, ForgeTimePriceAndRewardMarks) {
  ForgeTime_PropertyBase forge;
  forge.CraftingDuration = 10;
  forge.TimeReductionPerLv = 0.333f;
  forge.BaseExpense = 100;
  forge.GrowthCost = 50;
  forge.GrowthCoefficient = 0.5f;
  forge.MaxLevel = 20;
  EXPECT_EQ(ForgeDuration(forge, 4), 9.0f);  // 10 - 0.999 = 9.001
  // The reduction counts levels above the first, so level 1 keeps the full 10 and level 4 takes
  // off three steps.
  EXPECT_EQ(ForgeDuration(forge, 1), 10.0f);
  EXPECT_EQ(ForgeStepPrice(forge, 2), 250);  // 100 + 2 x 50 x 1.5
  std::vector<int> marks;
  for (int i = 1; i <= 6; ++i) marks.push_back(ForgeRewardMark(forge, i));
  // The marks lie 3 apart, as 20 / 6 in whole numbers gives, so the sixth is 18 and stays below
  // MaxLevel.
  EXPECT_EQ(marks, (std::vector<int>{3, 6, 9, 12, 15, 18}));
}

TEST_F(TableRulesTest, CraftsmanStagesAndPromotions) {
  WriteSheet("HandymanUP", R"([{"ID":1,"Stage":0,"ProteCost":"900"},{"ID":1,"Stage":1,"Capacity":2.5},
                               {"ID":1,"Stage":2},{"ID":2,"Stage":0}])");
  EXPECT_TRUE(IsCraftsmanPromotion(9));
  EXPECT_FALSE(IsCraftsmanPromotion(12));
  // Ten levels make a stage: level 9 is still stage 0, and level 10 starts stage 1. The sheet
  // holds ProteCost as text, and it must still read as a number.
  EXPECT_EQ(CraftsmanStageRow(1, 9).ProteCost, 900);
  EXPECT_EQ(CraftsmanStageRow(1, 10).Capacity, 2.5f);
  // Level 30 asks for stage 3, which craftsman 1 lacks, so the lookup logs the key and gives the
  // sheet's first row.
  EXPECT_EQ(&CraftsmanStageRow(1, 30), &HandymanUP_DataGetter::GetArray()[0]);
  EXPECT_EQ(log_.Count("表格：HandymanUP 中找不到ID： 1_lev:3"), 1);
}

TEST_F(TableRulesTest, WildResourceCutsAndLooks) {
  ResourceSpawner_PropertyBase kind;
  kind.MinHP = 3;
  kind.MaxHP = 6;
  std::set<int> cuts;
  for (int i = 0; i < 300; ++i) cuts.insert(DrawWildResourceCuts(kind, random_));
  // MaxHP is exclusive: 3 to 6 gives 3, 4 or 5. When both are equal the range is empty and MinHP
  // is the answer.
  EXPECT_EQ(cuts, (std::set<int>{3, 4, 5}));
  kind.MaxHP = 3;
  EXPECT_EQ(DrawWildResourceCuts(kind, random_), 3);

  const IntArray visual{75, 50, 25, 0};
  // The look is the position of the first threshold that p is strictly above, p being the share of
  // the last two arguments in whole percent: 7 x 100 / 8 = 87.
  EXPECT_EQ(WildResourceLook(visual, 5, 7, 8), 0);  // p = 87
  EXPECT_EQ(WildResourceLook(visual, 5, 5, 8), 1);  // p = 62
  EXPECT_EQ(WildResourceLook(visual, 5, 3, 8), 2);  // p = 37
  EXPECT_EQ(WildResourceLook(visual, 5, 2, 8), 3);  // p = 25: not above 25
  EXPECT_EQ(WildResourceLook(visual, 5, 1, 8), 3);  // p = 12
}

TEST_F(TableRulesTest, RoomStagesAndGoodsLevels) {
  EXPECT_EQ(RoomStagePosition(9), 0);
  EXPECT_EQ(RoomStagePosition(11), 1);
  // Level 100 belongs to position 9, not to a position 10 as 100 / 10 would give.
  EXPECT_EQ(RoomStagePosition(100), 9);
  StoreBasicInfo_PropertyBase room;
  room.ShelfModelLv = {1, 21, 41};
  // Goods levels count from 1: each entry of ShelfModelLv is the room level where the next one
  // starts.
  EXPECT_EQ(RoomGoodsLevel(room, 20), 1);
  EXPECT_EQ(RoomGoodsLevel(room, 21), 2);
  EXPECT_EQ(RoomGoodsLevel(room, 100), 3);
}

TEST_F(TableRulesTest, SceneMonsterEventRowAndPower) {
  WriteSheet("SceneMonsterEvent", R"([{"buildValue":0,"DifficultyCoeffi":1.5,"MaxPower":100000},
                                      {"buildValue":500,"DifficultyCoeffi":2,"buildingValueLimit":1000,"MaxPower":100000},
                                      {"buildValue":2000,"DifficultyCoeffi":3,"MaxPower":50}])");
  WriteSheet("AppConst", R"({"monsterCombatTower_5v5":0.5})");
  auto& rows = SceneMonsterEvent_DataGetter::GetArray();
  // The current row is the last one whose buildValue has been reached, so 1999 stays on the 500
  // row.
  EXPECT_EQ(&CurrentSceneMonsterEvent(1999), &rows[1]);
  EXPECT_EQ(&CurrentSceneMonsterEvent(2000), &rows[2]);
  // A buildingValueLimit of 0 must not be divided by. The growth part drops out, leaving 1.5 x
  // 100.
  EXPECT_EQ(SceneMonsterPower(rows[0], 5000, 100), 150);  // limit 0: q = 0
  EXPECT_EQ(SceneMonsterPower(rows[1], 2999, 100), 300);  // q = 2: (2 + 0.5 x 2) x 100
  EXPECT_EQ(SceneMonsterPower(rows[2], 2000, 100), 50);   // capped
}

TEST_F(TableRulesTest, SceneMonsterPowerOfTheTownsFigures) {
  WriteSheet("AppConst", R"({"monsterCombatTower_5v5":0.1})");
  SceneMonsterEvent_PropertyBase row;
  row.DifficultyCoeffi = 1.5f;
  row.buildingValueLimit = 1000;
  // The same figures give 17000 under a cap of 20000 and are cut to 16000 by the lower one.
  for (const auto& [cap, power] : {std::pair{20000, 17000}, std::pair{16000, 16000}}) {
    row.MaxPower = cap;
    EXPECT_EQ(SceneMonsterPower(row, 2500, 10000), power) << cap;  // (1.5 + 0.1 x 2) x 10000
  }
}

TEST_F(TableRulesTest, SceneMonsterEventBelowEveryRow) {
  WriteSheet("SceneMonsterEvent", R"([{"buildValue":100},{"buildValue":200}])");
  auto& rows = SceneMonsterEvent_DataGetter::GetArray();
  EXPECT_EQ(&CurrentSceneMonsterEvent(50), &rows[0]);
  // Below every row, a row passed by the caller is kept. Without one the first row serves.
  EXPECT_EQ(&CurrentSceneMonsterEvent(50, &rows[1]), &rows[1]);
}

TEST_F(TableRulesTest, ArenaRowSearches) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,999]},{"ID":2,"RobotRank":[1000,1999]}])");
  WriteSheet("Arena_HeroBattle", R"([{"Power":100,"lv":1},{"Power":500,"lv":5}])");
  WriteSheet("Arena_Rewards", R"([{"ID":1,"Rank":[1,1]},{"ID":2,"Rank":[2,10]}])");
  EXPECT_EQ(ArenaStageOfScore(1000), 2);
  EXPECT_EQ(ArenaStageOfScore(999), 1);
  EXPECT_EQ(ArenaStageOfScore(-5), 1);
  // The row taken is the first whose Power is not below the one asked for: 101 is past 100, so the
  // 500 row answers. Beyond the last row that row still serves, with a log line.
  EXPECT_EQ(ArenaLineUpRow(101).lv, 5);
  EXPECT_EQ(ArenaLineUpRow(9999).lv, 5);
  EXPECT_EQ(log_.Count("竞技场——Arena_HeroCapacity--配置表出问题，敌人的战斗力超过表格的最大限度"), 1);
  EXPECT_EQ(ArenaRewardRow(5)->ID, 2);
  EXPECT_EQ(ArenaRewardRow(11), nullptr);
  EXPECT_EQ(ArenaLineUpSize({4}, random_), 4);
  std::set<int> sizes;
  for (int i = 0; i < 200; ++i) sizes.insert(ArenaLineUpSize({2, 4}, random_));
  // Both ends of the size range can come up, unlike the cuts of a wild resource.
  EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
}

TEST_F(TableRulesTest, PassLevelsTechEffectsLanguagesAndGuideRows) {
  WriteSheet("Passport", R"([{"PassLv":1,"NeedVal":10},{"PassLv":2,"NeedVal":20},{"PassLv":3,"NeedVal":40}])");
  EXPECT_EQ(PassLevelOf(9), 0);
  // NeedVal is a running total, not a cost per level: 20 reaches level 2, though 10 + 20 would be
  // 30.
  EXPECT_EQ(PassLevelOf(20), 2);
  WriteSheet("TechConfig", R"([{"ID":1001,"lv":0,"SkillEffValue":7},{"ID":1001,"lv":1,"SkillEffValue":2.5}])");
  // Level 0 means not learned and gives 0, even though the sheet has a row for it with 7.
  EXPECT_EQ(TechEffectValue(1001, 0), 0.0f);
  EXPECT_EQ(TechEffectValue(1001, 1), 2.5f);
  WriteSheet("LanguageConfig", R"([{"ID":1,"Order":3},{"ID":2,"Order":0},{"ID":3,"Order":1}])");
  auto list = LanguageListRows();
  // Order 0 keeps a language off the list, and the rest are sorted by Order. The size is asserted
  // first because the next lines index the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->ID, 3);
  EXPECT_EQ(list[1]->ID, 1);
  EXPECT_EQ(GameGuideRowIndex(1), 0);
  EXPECT_EQ(GameGuideRowIndex(5), 4);
  // IDs 1 to 5 take rows 0 to 4, and those from 100 follow on: 106 is 5 + 6 = 11. An ID in the gap
  // gives -1.
  EXPECT_EQ(GameGuideRowIndex(100), 5);
  EXPECT_EQ(GameGuideRowIndex(106), 11);
  EXPECT_EQ(GameGuideRowIndex(6), -1);
}

}  // namespace
