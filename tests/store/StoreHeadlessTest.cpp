// The store in the headless game, through taps that wait for each control:
// opened from the home screen, an experience pack bought for gems, gem pack 2
// bought through the local purchase service, the overlay closed and the free
// bronze chest opened; the gems are read from the status line, the first-buy
// flag and the experience from the save read back.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/StoreDiamond.h"
#include "game/tables/sheets/StoreExp.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class StoreHeadlessTest : public korvel::test::TownTest {
 protected:
  std::string Headless(const std::string& args) {
    const korvel::test::HeadlessRun run = korvel::test::RunHeadless(args, "KORVEL_LOG_ECHO=1");
    const std::string& out = run.output;
    EXPECT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    return out;
  }
  static size_t At(const std::string& out, const std::string& line) {
    const size_t at = out.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    return at;
  }
  korvel::test::TempDir data_;
};

TEST_F(StoreHeadlessTest, BuyExperienceAndGemsThenOpenTheFreeBronzeChest) {
  // Two rooms (the home screen shows the store from the second on) without
  // crew (no sales), the chests' tutorial step done and every later step of
  // that line too, so that no tutorial step starts.
  PlayerDataMgr& mgr = NewGame(2, 2);
  for (int step : {100, 101, 102, 103, 104, 105, 106}) mgr.GetGuideRateDic().Set(step, true);
  mgr.data->playerInappReviewData->isReviewed = true;
  const StoreExp_PropertyBase exp = StoreExp_DataGetter::GetDataByIndex(0);
  const StoreDiamond_PropertyBase gem = StoreDiamond_DataGetter::GetDataByIndex(1);
  mgr.SetJewel(exp.PriceDiamond + 5 - mgr.GetJewel(), false);
  const int64_t heroExp = mgr.data->heroExpGold;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));

  // Each tap waits for its control, and for the tap before it: opening does
  // not scroll, so each section is reached through its tab; the gem section
  // and its tab show with the first grant, whose overlay the first overlay
  // press closes; the second overlay press waits out the first overlay.
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 1 tap object JewelShop_Btn when shown after 1 within 60\n"
                           "at 1 tap object expTab_btn when shown after 1 within 70\n"
                           "at 1 tap object exp1_btn when shown after 2 within 70\n"
                           "at 1 tap object award_btn when shown within 75\n"
                           "at 1 tap object gemTab_btn when shown after 1 within 80\n"
                           "at 1 tap object gem2_btn when shown after 2 within 80\n"
                           "at 1 tap object award_btn when shown after 1 within 90\n"
                           "at 1 tap object boxTab_btn when shown after 8 within 95\n"
                           "at 1 tap object box1Open_btn when shown after 9 within 95\n"
                           "at 100 print status\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 2 --script " + script);

  const size_t home = At(out, "screen shown HomeScreenPanel at");
  const size_t store = At(out, "screen shown StorePanel at");
  const size_t waiting = At(out, "screen shown PurchaseLoading_Panel at");
  const size_t waited = At(out, "screen hidden PurchaseLoading_Panel at");
  const size_t recruit = At(out, "screen shown RecruitManagerPanel at");
  EXPECT_LT(home, store);
  EXPECT_LT(store, waiting);
  EXPECT_LT(waiting, waited);
  EXPECT_LT(waited, recruit) << "the chest opens after the purchase";
  EXPECT_NE(out.find("analytics event_purchase purchase_id=purchase_diamond_2"), std::string::npos) << out.substr(0, 4000);
  EXPECT_EQ(out.find("did not show"), std::string::npos);

  // The gems: what was left after the experience pack, plus the pack's gems
  // and first-purchase bonus, credited when the overlay closed.
  std::smatch m;
  const std::regex status(R"(\[at 100s\].* gems=(\d+) )");
  ASSERT_TRUE(std::regex_search(out, m, status)) << out.substr(0, 4000);
  EXPECT_EQ(std::stoll(m[1]), 5 + gem.Diamond + gem.FreeDiamond);

  const std::string dump = Headless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_TRUE(std::regex_search(dump, m, std::regex(R"("firstBuyGem":\s*\[\s*(\w+),\s*(\w+))"))) << dump.substr(0, 2000);
  EXPECT_EQ(m[1], "false");
  EXPECT_EQ(m[2], "true");
  ASSERT_TRUE(std::regex_search(dump, m, std::regex(R"("heroExpGold":\s*(\d+))")));
  EXPECT_EQ(std::stoll(m[1]), heroExp + exp.Exp + exp.FreeExp);
  ASSERT_TRUE(std::regex_search(dump, m, std::regex(R"("PurchasedJewel":\s*(\d+))")));
  EXPECT_EQ(m[1], "0");
}

}  // namespace
