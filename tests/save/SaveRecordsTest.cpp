// Constructor rules of the saved records that hold without table content,
// and the arena ladder's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "game/core/boot/InputTestMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/ChapterData.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

// Every sheet is missing: the records' rules that need no table content.
class SaveRecordsTest : public korvel::test::EngineTest {
 protected:
  SaveRecordsTest() { SheetLoader::Get().SetPlainFolder(noSheets_.path()); }
  korvel::test::TempDir noSheets_;
};

TEST_F(SaveRecordsTest, TheFirstRoomStartsWithoutClerkOrForgerUnlessTheTutorialIsOff) {
  ShopRoomSave first(1), second(2);
  EXPECT_EQ(first.waiterNum, 0);
  EXPECT_EQ(first.forgeLv, 0);
  EXPECT_EQ(first.waiterLv, (NetArray<int32_t>{0, 0, 0}));
  EXPECT_EQ(second.waiterNum, 1);
  EXPECT_EQ(second.waiterLv, (NetArray<int32_t>{1, 0, 0}));
  EXPECT_EQ(first.shopManager, -1);
  EXPECT_EQ(first.goodsShelf_lv, (NetArray<int32_t>{-1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(first.combatAddinfo, NetArray<float>(9));  // no stage row attributes

  InputTestMgr::Ins()->isCloseGuide = true;
  EXPECT_EQ(ShopRoomSave(1).waiterNum, 1);
  ChapterData chapter(1);
  ASSERT_EQ(chapter.shopRoomSaveList.Count(), 1);
  EXPECT_EQ(chapter.shopRoomSaveList[0]->id, 1);
  EXPECT_EQ(chapter.warehouseSaveList.Count(), 4);
  EXPECT_EQ(chapter.warehouseSaveList[3]->id, 4);
}

TEST_F(SaveRecordsTest, ANewChapterStoresItsGoldMasked) {
  ChapterData chapter(1);
  EXPECT_GE(chapter.goldKey, 10000);
  EXPECT_LT(chapter.goldKey, 100000000);
  EXPECT_EQ(BigInt(chapter.gold ^ BigInt(chapter.goldKey)), BigInt(0));  // the empty test sheet's InitGold
  EXPECT_EQ(chapter.eventAdSave_Lift->eventState, AdsEventState_Left::ES_Over);
  EXPECT_EQ(chapter.eventAdSave_Lift->RewardRand, BigInt(-1));
  EXPECT_EQ(chapter.gameSceneLevel->bossBox[0], true);
  EXPECT_EQ(chapter.taskSave->phase, -1) << "a phase without a task of sorting 1";
  EXPECT_TRUE(chapter.taskSave->taskId.IsNull());
}

TEST_F(SaveRecordsTest, TheLadderSortsStrictlyByScoreAndKeepsTiesInOrder) {
  auto ladder = NetList<Shared<ArenaRobotData>>::New();
  int scores[] = {500, 900, 500, 1000, 900, 500, INT_MIN, INT_MAX};
  for (int i = 0; i < 8; ++i) ladder.Add(Shared<ArenaRobotData>::Make(i + 1, 0, scores[i]));
  ArenaRankData::SortLadder(ladder);
  std::vector<int> ids;
  for (const auto& e : ladder) ids.push_back(e->robotID);
  EXPECT_EQ(ids, (std::vector<int>{8, 4, 2, 5, 1, 3, 6, 7}));
}

// Sorted after every drift, the ladder is most often nearly in order; any
// disorder must give the order of a stable sort by score.
TEST_F(SaveRecordsTest, TheLadderSortsAsAStableSortInAnyDisorder) {
  struct Case {
    const char* name;
    std::function<int(int)> score;  // of the i-th entry made
  };
  const Case cases[] = {
      {"in order", [](int i) { return 100000 - i; }},
      {"a few out of place", [](int i) { return i % 97 == 0 ? i * 7 : 100000 - i; }},
      {"reversed, with ties", [](int i) { return i / 3; }},
      {"scattered, with ties", [](int i) { return (i * 7919) % 301; }},
  };
  for (const Case& c : cases) {
    auto ladder = NetList<Shared<ArenaRobotData>>::New();
    for (int i = 0; i < 1001; ++i) ladder.Add(Shared<ArenaRobotData>::Make(i + 1, 0, c.score(i)));
    std::vector<Shared<ArenaRobotData>> expected = ladder.items();
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a->robotScore > b->robotScore; });
    ArenaRankData::SortLadder(ladder);
    ASSERT_EQ(ladder.size(), expected.size()) << c.name;
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_TRUE(ladder[i].SameAs(expected[i])) << c.name << " at " << i;
  }
}

}  // namespace
