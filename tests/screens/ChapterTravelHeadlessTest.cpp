// Travel between chapters in the headless game, through taps on the map's
// named controls: chapter 2's button, once the total building value reaches
// its threshold, creates its data and brings up its town; chapter 1's button
// then brings back the first town as saved.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/GameChapter.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class ChapterTravelHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

TEST_F(ChapterTravelHeadlessTest, TheMapTakesTheGameToChapterTwoAndBack) {
  // Two rooms and the building value of chapter 2's threshold.
  PlayerDataMgr& mgr = NewGame(2, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  const int threshold = GameChapter_DataGetter::GetDataByIndex(1).unlockValue;
  mgr.SetBuildingValue(threshold - mgr.GetBuildingVlue(-1));
  const std::string gold = BigIntToString(mgr.GetGold());
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 1 tap object Map_btn when shown after 1 within 60\n"
                           "at 1 tap object UIRoot/Canvas/View/GameChapterPanel/Scroll/content/MapItem_2/green_Btn when shown after 0.5 within 65\n"
                           "at 30 print status\n"
                           "at 31 tap object Map_btn when shown after 1 within 60\n"
                           "at 31 tap object UIRoot/Canvas/View/GameChapterPanel/Scroll/content/MapItem_1/green_Btn when shown after 0.5 within 65\n"
                           "at 70 print status\n";
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--data-dir " + data_.path().string() + " --minutes 2 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_NE(out.find("analytics other_map map_num=map_2"), std::string::npos) << out.substr(0, 4000);
  EXPECT_NE(out.find("解锁章节打点-2"), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(\[at 30s\].* gold=(\d+) .*rooms=(\d+) scene=(\S+))"))) << out.substr(0, 4000);
  EXPECT_EQ(m[3], "Chapter_2");
  EXPECT_EQ(m[1], BigIntToString(GameChapter_DataGetter::GetDataByIndex(1).InitGold)) << "the new chapter's own gold";
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(\[at 70s\].* gold=(\d+) .*rooms=(\d+) scene=(\S+))")));
  EXPECT_EQ(m[3], "Chapter_1");
  EXPECT_GE(BigInt(m[1].str()), BigInt(gold)) << "the first town's gold as it was left";
  EXPECT_EQ(m[2], "2") << "and its rooms";
}

}  // namespace
