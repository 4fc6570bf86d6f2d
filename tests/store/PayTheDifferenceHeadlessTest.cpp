// Pay the difference in the headless game: a room's upgrade tapped without
// the gold opens the screen, its gem offer brings the gold to the price, and
// the next tap buys the level; the save read back shows the level and the gems.
#include <fstream>
#include <regex>

#include "game/core/format/Saturate.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;

namespace {

class PayTheDifferenceHeadlessTest : public korvel::test::HeadlessScreenTest {
 protected:
  static int64_t Field(const std::string& dump, const std::string& re) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(re))) {
      ADD_FAILURE() << re << "\n" << dump.substr(0, 2000);
      return -1;
    }
    return std::stoll(m[1]);
  }
  // Three rooms (as many as the screen needs in a first chapter), half the
  // first room's upgrade in gold, 500 gems, every tutorial line done, last
  // seen when written: nothing opens at start.
  void WriteSave() {
    PlayerDataMgr& mgr = NewGame(3, 2);
    for (int step : {100, 101, 102, 103, 104, 105, 106}) mgr.GetGuideRateDic().Set(step, true);
    mgr.data->playerInappReviewData->isReviewed = true;
    ShopRoomSave* room = mgr.GetShopRoom_ID(1, -1);
    ASSERT_NE(room, nullptr);
    level_ = room->roomLevel;
    upgrade_ = SaturateToInt64(room->upRoomGold);
    ASSERT_GT(room->upRoomGold, BigInt(1));
    mgr.SetGold(room->upRoomGold / 2 - mgr.GetGold(-1), false, -1);
    mgr.SetJewel(500 - mgr.GetJewel(), false);
    const auto written = NetDateTime::FromTimePoint(engine::WallClock::Clock::now());
    mgr.data->chapterData.ForEach([&](int32_t, Box<ChapterData>& c) {
      if (c->OfflineSave) c->OfflineSave->LastOfflineTime = written;
    });
    save_ = (data_.path() / "PlayerData.data").string();
    ASSERT_TRUE(BinarySerializ::SerializeObj(save_, *mgr.data));
  }
  int32_t level_ = 0;
  int64_t upgrade_ = 0;
  std::string save_;
};

TEST_F(PayTheDifferenceHeadlessTest, TheGemOfferPaysTheGapAndTheNextTapBuysTheLevel) {
  WriteSave();

  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 8 tap object /Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/room\n"
                           "at 8 tap object UpRoom_Nbtn when shown after 1 within 10\n"
                           "at 8 tap object Gem1_nbtn when shown after 2 within 14\n"
                           "at 10 print text gem1Num_Text\n"
                           "at 10 print status\n"
                           "at 13 print status\n"
                           "at 20 tap object UpRoom_Nbtn\n"
                           "at 22 print status\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  auto at = [&](const std::string& line) {
    const double seen = korvel::test::SeenAt(out, line);
    EXPECT_GE(seen, 0) << line << "\n" << out.substr(0, 4000);
    return seen;
  };
  const double roomScreen = at("screen shown StoreRoomPanel");
  const double pay = at("screen shown PayTheDifferencePanel");
  const double paid = at("screen hidden PayTheDifferencePanel");
  EXPECT_LT(roomScreen, pay);
  EXPECT_LT(pay, paid);
  EXPECT_LT(paid, 20) << "the gem offer closed it";
  EXPECT_EQ(out.find("did not show"), std::string::npos);

  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"re(text gem1Num_Text at [\d.]+s: "(\d+)")re"))) << out.substr(0, 4000);
  const int64_t price = std::stoll(m[1]);
  EXPECT_GT(price, 0);
  EXPECT_EQ(Field(out, R"(\[at 10s\].* gems=(\d+) )"), 500) << "the offer not taken yet";
  EXPECT_LT(Field(out, R"(\[at 10s\].* gold=(\d+) )"), upgrade_);
  EXPECT_EQ(Field(out, R"(\[at 13s\].* gems=(\d+) )"), 500 - price);
  EXPECT_GE(Field(out, R"(\[at 13s\].* gold=(\d+) )"), upgrade_) << "the gap paid";

  const std::string dump = Headless("save dump " + save_);
  const int64_t jewel = Field(dump, R"("Jewel":\s*"?(-?\d+))");
  const int64_t key = Field(dump, R"("jewelKey":\s*(-?\d+))");
  EXPECT_EQ(jewel ^ key, 500 - price);
  EXPECT_EQ(Field(dump, R"("roomLevel":\s*(\d+))"), level_ + 1) << "room 1, the first in the list";
}

// A player who keeps tapping "Upgrade" without the gold: the screen opens
// under the finger, and the taps that follow on the same spot buy nothing;
// the back key then closes the screen and leaves the room screen up.
TEST_F(PayTheDifferenceHeadlessTest, RepeatedTapsOnTheUpgradeSpendNoGemsAndTheBackKeyClosesOnlyThePopup) {
  WriteSave();
  std::string taps;
  for (int i = 0; i <= 15; ++i) taps += "at " + std::to_string(9 + 0.2 * i) + " tap object UpRoom_Nbtn\n";
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 8 tap object /Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/room\n"
                        << taps << "at 13 print status\n"
                           "at 13.5 key Escape\n"
                           "at 14 print status\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  const double pay = korvel::test::SeenAt(out, "screen shown PayTheDifferencePanel");
  ASSERT_GE(pay, 9) << out.substr(0, 4000);
  EXPECT_LT(pay, 10);
  EXPECT_EQ(Field(out, R"(\[at 13s\].* gems=(\d+) )"), 500) << "the taps after it opened bought nothing";
  EXPECT_GE(korvel::test::SeenAt(out, "screen hidden PayTheDifferencePanel"), 13.5) << "the back key closed it";
  EXPECT_LT(korvel::test::SeenAt(out, "screen hidden StoreRoomPanel"), 0) << "and only it";
}

}  // namespace
