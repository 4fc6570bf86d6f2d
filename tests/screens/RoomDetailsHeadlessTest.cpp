// The room details sheet in the headless game: opened by the room screen's
// info button (the room screen by a tap on room 1), a tapped value shows its
// bubble, and the back key closes the sheet before the room screen.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;

namespace {

class RoomDetailsHeadlessTest : public korvel::test::HeadlessScreenTest {};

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
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  ASSERT_FALSE(HasFailure());
  const double room = Seen(out, "screen shown StoreRoomPanel");
  const double sheet = Seen(out, "screen shown StoreRoomPanel_Infor");
  const double sheetGone = Seen(out, "screen hidden StoreRoomPanel_Infor");
  const double roomGone = Seen(out, "screen hidden StoreRoomPanel");
  EXPECT_LT(room, sheet);
  EXPECT_GE(sheetGone, 16);
  EXPECT_LT(sheetGone, 18) << "the first back key closes the sheet";
  EXPECT_GE(roomGone, 18) << "the second the room screen";
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object Description_String\(Clone\) at 15s: active)"))) << out.substr(0, 4000);
}

}  // namespace
