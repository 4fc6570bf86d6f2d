// Saves a player could edit by hand, each made through the save code: the
// game mends what it can with a line each and plays a minute, takes a save it
// cannot use for a damaged one, and `save check` names the problem.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>

#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

using korvel::test::HeadlessRun;

HeadlessRun Headless(const std::string& args) { return korvel::test::RunHeadless(args, "KORVEL_LOG_ECHO=1"); }

ChapterData& First(PlayerData& d) { return **d.chapterData.Find(1); }

struct EditedSave {
  const char* name;
  std::function<void(PlayerData&)> edit;
  const char* named;  // what `save check` says
  bool usable;
  bool kept = false;  // what it names stays in the save the game writes (it is no mend)
};

const EditedSave kEdits[] = {
    {"a null room", [](PlayerData& d) { First(d).shopRoomSaveList[1].reset(); }, "shopRoomSaveList[1]: a null room", true},
    {"a hero level at the top of int",
     [](PlayerData& d) { (*d.HeroicRoleSaveDic.Find(1))->Level = INT_MAX; },
     "HeroicRoleSaveDic[1].Level: 2147483647 is outside 1..", true},
    {"room 1's forgers at the top of int", [](PlayerData& d) { First(d).shopRoomSaveList[0]->forgeLv = INT_MAX; },
     "shopRoomSaveList[0].forgeLv: 2147483647 is outside", true},
    {"room 1's clerks at the top of int", [](PlayerData& d) { First(d).shopRoomSaveList[0]->waiterNum = INT_MAX; },
     "shopRoomSaveList[0].waiterNum: 2147483647 is outside 0..3", true},
    {"a very negative milestone count", [](PlayerData& d) { First(d).eventRend_Star = -1'000'000'000; },
     "eventRend_Star: -1000000000 is outside", true},
    {"a current chapter the save lacks", [](PlayerData& d) { d.curChapter = 7; }, "curChapter: 7 is not a chapter of the save the game has, set to",
     true},
    {"rooms past the chapter's",
     [](PlayerData& d) {
       auto& rooms = First(d).shopRoomSaveList;
       for (int id = rooms.Count() + 1; id <= 40; ++id) rooms.Add(Box<ShopRoomSave>::Make(*rooms[0]));
     },
     "shopRoomSaveList: 32 rooms past the 8 the game has, kept and not played", true, true},
    {"an arena refresh count far below none",
     [](PlayerData& d) {
       if (!d.arenaRankData) d.arenaRankData = Box<ArenaRankData>::Make();
       d.arenaRankData->robotUpdateCount = INT_MIN;
     },
     "arenaRankData.robotUpdateCount: -2147483648 is outside 0..", true},
    {"no chapter at all", [](PlayerData& d) { d.chapterData = {}; }, "chapterData: null, the save holds no chapter", false},
    // Far more objects than a save holds, though the file is small: refused
    // before the reader's graph takes hundreds of megabytes.
    {"a price list of 100000 entries",
     [](PlayerData& d) {
       auto& prices = First(d).shopRoomSaveList[0]->goodsPrice;
       prices = NetArray<BigInt>::Of(std::vector<BigInt>(100'000, prices[0]));
     },
     "more than 100000 objects", false},
};

TEST(SaveCheckHeadless, EditedSavesAreMendedOrTakenForDamaged) {
  for (const EditedSave& e : kEdits) {
    SCOPED_TRACE(e.name);
    korvel::test::TempDir dir;
    PlayerData save = korvel::test::MidGameSave();
    e.edit(save);
    const std::string bytes = EncodePlayerData(save);
    std::ofstream(dir / "PlayerData.data", std::ios::binary) << bytes;

    HeadlessRun check = Headless("save check " + (dir / "PlayerData.data").string());
    EXPECT_EQ(check.exitCode, e.usable ? 0 : 1) << check.output;
    EXPECT_NE(check.output.find(e.named), std::string::npos) << check.output;

    HeadlessRun play = Headless("--minutes 1 --data-dir " + dir.path().string());
    EXPECT_EQ(play.exitCode, 0) << play.output.substr(0, 2000);
    EXPECT_NE(play.output.find("[minute 1]"), std::string::npos) << play.output.substr(0, 2000);
    EXPECT_NE(play.output.find(e.named), std::string::npos) << "the log names it";
    if (!e.usable) {
      // The unusable file is kept aside, byte for byte, before a new game is written.
      bool kept = false;
      for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.path().filename().string().starts_with("PlayerData.data.damaged-")) {
          std::ifstream in(f.path(), std::ios::binary);
          kept = std::string((std::istreambuf_iterator<char>(in)), {}) == bytes;
        }
      EXPECT_TRUE(kept);
    }
  }
}

}  // namespace

namespace {

// A ladder that lost the player's entry could offer no opponent: the start
// builds the arena anew, and its screens open on a ladder the player is on.
TEST(SaveCheckHeadless, AnArenaLadderWithoutThePlayerIsBuiltAnewAndItsOffersOpen) {
  korvel::test::TempDir dir;
  PlayerData save = korvel::test::MidGameSave();
  ArenaRankData& arena = *save.arenaRankData;
  arena.ArenaRankActive = true;
  arena.ChallengeCount = 5;
  arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  arena.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  for (int i = 0; i < 20; ++i) arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(i + 1, i + 1, 2000 - i, 500, "robot", 1001, false));
  std::ofstream(dir / "PlayerData.data", std::ios::binary) << EncodePlayerData(save);
  // The check names the mend in either game model; the game's own log line is the Debug model's alone.
  HeadlessRun check = Headless("save check " + (dir / "PlayerData.data").string());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("arenaRankData.arenaRobotDataList: no entry of the player's among 20, the arena set up anew at the start"),
            std::string::npos)
      << check.output;
  // The time away is paid first, on its own screen.
  std::ofstream(dir / "script.txt") << "at 0 tap object Continue_btn when shown\n"
                                        "at 8 tap object Arena_Btn when shown within 30\n"
                                        "at 8 tap object Challenge_Btn when shown after 1 within 40\n";

  HeadlessRun play = Headless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "script.txt").string());
  const std::string& out = play.output;
  ASSERT_EQ(play.exitCode, 0) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_GE(korvel::test::SeenAt(out, "screen shown BattlePanel_PVP_Main"), 0) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_GE(korvel::test::SeenAt(out, "screen shown BattlePanel_PVP_SelectMatch"), 0);
  EXPECT_EQ(out.find("竞技场找不到玩家数据"), std::string::npos) << "the offers are drawn around the player";

  std::ifstream in(dir / "PlayerData.data", std::ios::binary);
  const PlayerDataRead played = DecodePlayerData(std::string((std::istreambuf_iterator<char>(in)), {}));
  ASSERT_TRUE(played.data) << played.error;
  const auto& ladder = played.data->arenaRankData->arenaRobotDataList;
  EXPECT_EQ(ladder.Count(), 1001);
  EXPECT_EQ(std::count_if(ladder.begin(), ladder.end(), [](const Shared<ArenaRobotData>& e) { return e && e->isPlayer; }), 1);
  EXPECT_EQ(played.data->arenaRankData->arenaMatchRobotIdList.Count(), 5);
}

}  // namespace
