// The room details sheet in the headless game: opened by the room screen's
// info button (the room screen by a tap on room 1), a tapped value shows its
// bubble, and the back key closes the sheet before the room screen.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class RoomDetailsHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

TEST_F(RoomDetailsHeadlessTest, TheInfoButtonOpensTheSheetAndTheBackKeyClosesItFirst) {
  PlayerDataMgr& mgr = NewGame(2, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 8 tap object /Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/room\n"
                           "at 8 tap object roomInfo_btn when shown after 0.5 within 10\n"
                           "at 8 tap object prob2prob_btn when shown after 1 within 12\n"
                           "at 8 print object Description_String(Clone)\n"
                           "at 15 print object Description_String(Clone)\n"
                           "at 16 key Escape\n"
                           "at 18 key Escape\n";
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--data-dir " + data_.path().string() + " --minutes 1 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  auto at = [&](const std::string& line) {
    const double seen = korvel::test::SeenAt(out, line);
    EXPECT_GE(seen, 0) << line << "\n" << out.substr(0, 4000);
    return seen;
  };
  const double room = at("screen shown StoreRoomPanel");
  const double sheet = at("screen shown StoreRoomPanel_Infor");
  const double sheetGone = at("screen hidden StoreRoomPanel_Infor");
  const double roomGone = at("screen hidden StoreRoomPanel");
  EXPECT_LT(room, sheet);
  EXPECT_GE(sheetGone, 16);
  EXPECT_LT(sheetGone, 18) << "the first back key closes the sheet";
  EXPECT_GE(roomGone, 18) << "the second the room screen";
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object Description_String\(Clone\) at 15s: active)"))) << out.substr(0, 4000);
}

}  // namespace
