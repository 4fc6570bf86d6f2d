// Room combat in the headless game, every step through the game's own taps:
// the bar's challenge button, the boss box, the box screen's claim and the
// next room's buy sign.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class RoomCombatHeadlessTest : public korvel::test::TownTest {
 protected:
  // Past the tutorial at scene level 2 with room 1 raised to `roomLevel` (its
  // warriors' numbers come from its levels), a forger, a clerk and full
  // shelves. Of the triggered guide steps only the boss step is left to come.
  void WriteSave(int roomLevel) {
    PlayerDataMgr& mgr = NewGame(1, 2);
    for (int step = 100; step < 106; ++step) mgr.GetGuideRateDic().Set(step, true);
    for (int level = 1; level < roomLevel; ++level) mgr.UpdateShopRoomLv(1);
    Selling(*mgr.GetShopRoom_ID(1, -1));
    ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  }
  std::string Run(const std::string& args) {
    const korvel::test::HeadlessRun r = korvel::test::RunHeadless("--data-dir " + data_.path().string() + " " + args);
    EXPECT_EQ(r.exitCode, 0);
    return r.output;
  }
  // Every few seconds: the bar's challenge button (unless the guide's hand
  // is to press it), the boss box of either side, the box screen's claim and
  // the next room's buy sign; early taps only show a tip or a sound. The
  // guide's triggered steps are followed as a player follows them: a tap on
  // the guide's background moves its lines on, one on the hand presses what
  // it points at. The ground tap keeps the game out of idle mode.
  std::string WriteScript(bool challengeTaps = true) {
    const std::string script = (data_.path() / "script.txt").string();
    std::ofstream(script) << "at 0 every 20 tap point 2 2\n"
                             "at 0.25 every 0.5 tap object Bg_btn\n"
                             "at 0.5 every 0.5 tap object Hand_btn\n"
                          << (challengeTaps ? "at 3 every 4 tap object atkBossButton\n" : "")
                          << "at 4 every 4 tap object BossBoxModel_odd\n"
                             "at 4.5 every 4 tap object BossBoxModel_even\n"
                             "at 5 every 4 tap object receive_btn\n"
                             "at 6 every 4 tap object OpenBtn\n";
    return script;
  }
  static std::regex LastLine(int minute) {
    return std::regex(R"(\[minute )" + std::to_string(minute) +
                      R"(\].* gems=(\d+) .*level=(\d+) kills=(\d+) .*rooms=(\d+) .*scene=Chapter_1)");
  }
  static std::string Tail(const std::string& out) { return out.substr(out.size() > 3000 ? out.size() - 3000 : 0); }
  korvel::test::TempDir data_;
};

// Reaching the kill goal asks for the boss step of the guide; its hand, the
// only tap on the bar's challenge button in this run, starts the challenge.
TEST_F(RoomCombatHeadlessTest, TapsChallengeTheBossClaimItsBoxAndBuyTheNextRoom) {
  WriteSave(9);
  const std::string out = Run("--minutes 10 --script " + WriteScript(false));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, LastLine(10))) << Tail(out);
  EXPECT_NE(out.find("analytics event_guide guide_num=guide_1_7 "), std::string::npos) << "the boss step ran";
  EXPECT_GE(std::stoi(m[2]), 3) << "the first boss is beaten";
  EXPECT_GT(std::stoi(m[1]), 0) << "its box is claimed";
  EXPECT_GE(std::stoi(m[4]), 2) << "and the next room bought";
  bool read = false;
  auto save = BinarySerializ::DeserializeObj<PlayerData>((data_.path() / "PlayerData.data").string(), read);
  ASSERT_TRUE(read && save);
  const bool* done = save->gameGuideRate.IsNull() ? nullptr : save->gameGuideRate.Find(106);
  EXPECT_TRUE(done && *done) << "the boss step is saved done";
}

// An hour of play from one room: two bosses beaten, their boxes claimed and
// rooms 2 and 3 bought, all through the taps above.
TEST_F(RoomCombatHeadlessTest, AnHourOfTapsReachesLevelFourWithThreeRooms) {
  WriteSave(20);
  const std::string out = Run("--minutes 60 --script " + WriteScript());
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, LastLine(60))) << Tail(out);
  EXPECT_GE(std::stoi(m[2]), 4) << m.str(0);
  EXPECT_GE(std::stoi(m[4]), 3) << m.str(0);
}

}  // namespace
