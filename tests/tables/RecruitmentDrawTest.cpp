/*
 * Tests the recruitment draw against five managers written to a sheet before each test. The draw
 * runs in two steps, a rarity by the box's weights and then a manager of that rarity with a room
 * in the chapter. The tests pin both steps, and what is given when the second finds nobody. Checks
 * on sets of results need enough draws for each possible manager to turn up.
 */
#include <set>

#include "game/tables/rules/RecruitmentDraw.h"
#include "game/tables/sheets/StoreManager.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class RecruitmentDrawTest : public korvel::test::SheetTest {
 protected:
  RecruitmentDrawTest() {
    // Managers 1-2 rarity 1 (rooms 1 and 2), 3 rarity 2 (room 3), 4 rarity 3
    // without a chapter-1 room, 5 rarity 3 only in chapter 2.
    WriteSheet("StoreManager", R"([{"HeroID":1,"ShopID1":1,"Rarity":1},{"HeroID":2,"ShopID1":2,"Rarity":1},
                                  {"HeroID":3,"ShopID1":3,"ShopID2":1,"Rarity":2},{"HeroID":4,"ShopID1":0,"Rarity":3},
                                  {"HeroID":5,"ShopID1":-1,"ShopID2":2,"Rarity":3}])");
  }
  static StoreManagerRecruitment_PropertyBase Box(IntArray codes, IntArray weights) {
    StoreManagerRecruitment_PropertyBase box;
    box.ColorCode = std::move(codes);
    box.ColorProb = std::move(weights);
    return box;
  }
  // The fixed seed repeats the same draws in each run. The draws of one test share the sequence,
  // so a draw added early shifts the later ones.
  engine::Random random_{11};
};

TEST_F(RecruitmentDrawTest, ChapterOneGivesOnlyManagersWithAChapterOneRoom) {
  const auto box = Box({1, 2, 3}, {20, 30, 50});
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(TableRules::DrawRecruitedManager(box, 1, nullptr, random_));
  // Rarity 3 has no chapter-1 manager: those draws fall back to the whole
  // chapter-1 column, logged, and never give nobody.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(log_.Contains("招募：第1章没有稀有度3的店长"));
  std::set<int> noWeights;
  for (int i = 0; i < 200; ++i) noWeights.insert(TableRules::DrawRecruitedManager(Box({1, 2, 3}, {0, 0, 0}), 1, nullptr, random_));
  EXPECT_EQ(noWeights, (std::set<int>{1, 2, 3}));

  std::set<int> chapterTwo;
  // Rarity 1 has no manager with a chapter-2 room, so its weight of 20 also ends at managers 3 and
  // 5.
  for (int i = 0; i < 400; ++i) chapterTwo.insert(TableRules::DrawRecruitedManager(box, 2, nullptr, random_));
  EXPECT_EQ(chapterTwo, (std::set<int>{3, 5}));
}

TEST_F(RecruitmentDrawTest, ManagersOfOwnedRoomsArePreferred) {
  const auto box = Box({1}, {100});
  auto ownsRoomTwo = [](int room) { return room == 2; };
  for (int i = 0; i < 50; ++i) EXPECT_EQ(TableRules::DrawRecruitedManager(box, 1, ownsRoomTwo, random_), 2);
  std::set<int> none;
  // Owning no room must not empty the draw: the preference is dropped and both rarity-1 managers
  // can come.
  for (int i = 0; i < 100; ++i) none.insert(TableRules::DrawRecruitedManager(box, 1, [](int) { return false; }, random_));
  EXPECT_EQ(none, (std::set<int>{1, 2}));
}

TEST_F(RecruitmentDrawTest, ABoxWithTwoWeightsNeverGivesRarityThree) {
  // The third code has no weight beside it and must count as 0, not be read past the end.
  const auto box = Box({1, 2, 3}, {50, 50});
  std::set<int> rarities;
  for (int i = 0; i < 1000; ++i) rarities.insert(TableRules::DrawRecruitmentRarity(box, random_));
  EXPECT_EQ(rarities, (std::set<int>{1, 2}));
  EXPECT_EQ(TableRules::RecruitmentPreviewChance(box, 3), 0.0f);
}

TEST_F(RecruitmentDrawTest, WeightsDecideTheClassAndTheirSumMayBeZero) {
  const auto box = Box({1, 2, 3}, {0, 100, 0});
  for (int i = 0; i < 100; ++i) EXPECT_EQ(TableRules::DrawRecruitmentRarity(box, random_), 2);
  EXPECT_EQ(TableRules::DrawRecruitmentRarity(Box({1, 2}, {0, 0}), random_), 0);
}

TEST_F(RecruitmentDrawTest, PreviewSharesAClassChanceAmongItsManagers) {
  const auto box = Box({1, 2, 3}, {25, 30, 45});
  EXPECT_FLOAT_EQ(TableRules::RecruitmentPreviewChance(box, 1), 12.5f);  // 25 over two managers
  EXPECT_FLOAT_EQ(TableRules::RecruitmentPreviewChance(box, 2), 30.0f);
  // 45 over managers 4 and 5, though neither has a chapter-1 room: the preview shares by rarity
  // alone.
  EXPECT_FLOAT_EQ(TableRules::RecruitmentPreviewChance(box, 3), 22.5f);
  // Weights are taken as percentages and not scaled to their sum of 30: 10 / 2 = 5, not 16.7.
  EXPECT_FLOAT_EQ(TableRules::RecruitmentPreviewChance(Box({1, 2, 3}, {10, 10, 10}), 3), 5.0f);
}

}  // namespace
