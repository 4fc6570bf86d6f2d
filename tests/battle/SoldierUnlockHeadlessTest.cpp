// A soldier card won in the running game: a customer of a room that qualifies
// for a card that always unlocks brings it, the announcement shows and its
// award tap flies it away, and the catalogue's soldier tab then lists it first
// with its red dot; the save keeps the card, its reward unclaimed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/net/NetDateTime.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class SoldierUnlockHeadlessTest : public korvel::test::TownTest {
 protected:
  // The shipped content with card 5 (room 3's first) always unlocking, packed on its own.
  fs::path PackAlwaysUnlocking() {
    const fs::path content = work_ / "content", assets = work_ / "assets";
    const fs::path source = fs::path(KORVEL_SOURCE_DIR) / "content";
    fs::copy(source, content, fs::copy_options::recursive);
    const fs::path sheet = content / "sheets" / "TacticalDossier.json";
    std::ifstream in(source / "sheets" / "TacticalDossier.json");
    std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t first = rows.find("\"UnlockRate\":", rows.find("{\"ID\":5,"));
    EXPECT_NE(first, std::string::npos);
    const size_t end = rows.find_first_of(",}", first);
    rows.replace(first, end - first, "\"UnlockRate\":100");
    std::ofstream(sheet) << rows;
    const korvel::test::HeadlessRun packed = korvel::test::RunShell(std::string(KORVEL_BUILD_DIR) +
                                                                    "/bin/korvel-packer --content '" + content.string() +
                                                                    "' --out '" + assets.string() + "'");
    EXPECT_EQ(packed.exitCode, 0) << packed.output;
    return assets;
  }
  korvel::test::HeadlessRun Run(const fs::path& assets, const std::string& script, int minutes) {
    const std::string file = (work_ / "script.txt").string();
    std::ofstream(file) << script;
    return korvel::test::RunHeadless("--data-dir " + (work_ / "data").string() + " --assets-dir " + assets.string() +
                                         " --minutes " + std::to_string(minutes) + " --script " + file,
                                     "KORVEL_LOG_ECHO=1");
  }
  static std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }
  korvel::test::TempDir work_;
};

TEST_F(SoldierUnlockHeadlessTest, ACustomerUnlocksTheCardItIsAnnouncedAndTheCatalogueListsItFirst) {
  const fs::path assets = PackAlwaysUnlocking();
  // Past the tutorials, four rooms (room 3 is where the front customers finish),
  // room 3 at the card's level 10, the review given, last seen now.
  const auto& c = Const_DataGetter::Data();
  PlayerDataMgr& mgr = NewGame(std::max(c.HeroUnlockedRooms, c.TechnologyTreesUnlocked), 2);
  for (int step : {100, 101, 102, 103, 104, 105, 106}) mgr.GetGuideRateDic().Set(step, true);
  mgr.GetShopRoom_ID(3, 1)->roomLevel = 10;
  mgr.data->playerInappReviewData->isReviewed = true;
  const auto now = NetDateTime::FromTimePoint(engine::WallClock::Clock::now());
  mgr.data->chapterData.ForEach([&](int32_t, Box<ChapterData>& chapter) { chapter->OfflineSave->LastOfflineTime = now; });
  fs::create_directories(work_ / "data");
  ASSERT_TRUE(BinarySerializ::SerializeObj((work_ / "data" / "PlayerData.data").string(), *mgr.data));

  // The ground is tapped often enough that the town never idles; the award is
  // tapped once it shows and two seconds later.
  const korvel::test::HeadlessRun won = Run(assets,
                                            "at 0 every 60 tap point 2 2\n"
                                            "at 0 tap object award_btn when shown after 2 within 230\n",
                                            4);
  const std::string& out = won.output;
  ASSERT_EQ(won.exitCode, 0) << Tail(out);
  const double shown = korvel::test::SeenAt(out, "screen shown UnlockSoldierPanel");
  const double hidden = korvel::test::SeenAt(out, "screen hidden UnlockSoldierPanel");
  ASSERT_GE(shown, 0) << Tail(out);
  EXPECT_GT(hidden, shown + 2) << "closed after the award's flight";
  EXPECT_EQ(out.find("did not show"), std::string::npos) << Tail(out);

  // From that save: the card button, the soldier tab, and the first card.
  const korvel::test::HeadlessRun listed = Run(assets,
                                               "at 1 tap object Card_Btn when shown after 1 within 30\n"
                                               "at 1 tap object soldier_toggle when shown after 1 within 40\n"
                                               "at 10 print text Car_Tab\n"
                                               "at 10 print object Car_Tab\n",
                                               1);
  const std::string& cat = listed.output;
  ASSERT_EQ(listed.exitCode, 0) << Tail(cat);
  std::smatch name, card;
  ASSERT_TRUE(std::regex_search(cat, name, std::regex(R"(text Car_Tab at [0-9.]+s: (.*))"))) << Tail(cat);
  EXPECT_EQ(name[1].str(), "\"Knight Rowan\"");
  ASSERT_TRUE(std::regex_search(cat, card, std::regex(R"(object Car_Tab at [0-9.]+s: active .* children=(\S*))"))) << Tail(cat);
  EXPECT_NE(card[1].str().find("tips_obj"), std::string::npos) << "the red dot of the unclaimed reward: " << card[1];
  EXPECT_EQ(card[1].str().find("unlock_obj"), std::string::npos) << "owned: no cover";

  const korvel::test::HeadlessRun dump = korvel::test::RunHeadless("save dump " + (work_ / "data" / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  EXPECT_TRUE(std::regex_search(dump.output, std::regex(R"("id":\s*5,\s*"receiveAward":\s*false,\s*"level":\s*1)")))
      << dump.output.substr(0, 3000);
}

}  // namespace
