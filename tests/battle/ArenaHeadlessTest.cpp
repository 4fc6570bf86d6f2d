// An arena challenge in the headless game, every step through the game's own
// taps: the home screen's arena button, the ladder's challenge button, the
// first offer, the lineup, the fight and the result's confirmation; and the
// refusal once no challenge is left.
#include <filesystem>
#include <fstream>
#include <vector>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/battle/arena/ArenaScore.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class ArenaHeadlessTest : public korvel::test::TownTest {
 protected:
  // Chapter 1 with the arena's rooms and heroes, its ladder built and the review given.
  void WriteSave(int challenges) {
    const AppConst_Property& rules = Const_DataGetter::Data();
    PlayerDataMgr& mgr = NewGame(std::max(rules.ArenaFloorsUnlocked, rules.TowerFloorsUnlocked), 2);
    for (int hero = 1; hero <= std::max(rules.ArenaUnlockHeroCount, 3); ++hero) mgr.AddHeroicRoleSave(hero, 1);
    mgr.data->playerInappReviewData->isReviewed = true;
    ArenaRankData& arena = *mgr.data->arenaRankData;
    arena.Init();
    arena.ArenaRankActive = true;
    arena.ChallengeCount = challenges;
    ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  }
  korvel::test::HeadlessRun Run(const std::string& lines, int minutes) {
    const std::string script = (data_.path() / "script.txt").string();
    std::ofstream(script) << "at 0 every 60 tap point 2 2\n" << lines;
    return korvel::test::RunHeadless("--data-dir " + data_.path().string() + " --minutes " + std::to_string(minutes) +
                                     " --script " + script);
  }
  nlohmann::ordered_json Saved() {
    const korvel::test::HeadlessRun dump = korvel::test::RunHeadless("save dump " + (data_.path() / "PlayerData.data").string());
    EXPECT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
    return nlohmann::ordered_json::parse(dump.output);
  }
  static const nlohmann::ordered_json* PlayerEntry(const nlohmann::ordered_json& save) {
    for (const auto& e : save["arenaRankData"]["arenaRobotDataList"])
      if (e["isPlayer"] == true) return &e;
    return nullptr;
  }
  // The ladder of the save written by WriteSave, entry by entry.
  static std::vector<ArenaRobotData> Ladder() {
    std::vector<ArenaRobotData> ladder;
    for (const auto& e : PlayerDataMgr::Ins()->data->arenaRankData->arenaRobotDataList) ladder.push_back(*e);
    return ladder;
  }
  static std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }
  korvel::test::TempDir data_;
};

// Up to the result's confirmation, every tap waiting for its control.
const char* kChallenge =
    "at 1 tap object Arena_Btn when shown within 30\n"
    "at 1 tap object Challenge_Btn when shown after 1 within 40\n"
    "at 1 tap object ChallengeBtn when shown after 1 within 50\n"
    "at 1 tap object onclickChose_btn when shown after 1 within 60\n"
    "at 1 tap object fight_btn when shown after 2 within 60\n"
    "at 1 tap object Confirm_Btn when shown after 1 within 200\n";

TEST_F(ArenaHeadlessTest, OneChallengeTakesATicketMovesBothScoresAndTheSaveKeepsTheNewLadder) {
  WriteSave(5);
  const std::vector<ArenaRobotData> before = Ladder();
  const korvel::test::HeadlessRun run = Run(std::string(kChallenge) + "at 45 print text PlayerRow\n", 1);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << Tail(out);
  EXPECT_GE(korvel::test::SeenAt(out, "screen shown BattlePanel_PVP_Success"), 0) << Tail(out);

  const nlohmann::ordered_json save = Saved();
  EXPECT_EQ(save["arenaRankData"]["ChallengeCount"], 4);
  // The opponent: the one robot whose score moved.
  const ArenaRobotData* me = nullptr;
  const ArenaRobotData* rival = nullptr;
  int moved = 0;
  for (const ArenaRobotData& old : before)
    for (const auto& now : save["arenaRankData"]["arenaRobotDataList"])
      if (now["robotID"] == old.robotID && now["robotScore"] != old.robotScore) {
        (old.isPlayer ? me : rival) = &old;
        ++moved;
      }
  ASSERT_TRUE(me && rival) << "moved " << moved;
  EXPECT_EQ(moved, 2);
  const nlohmann::ordered_json* mine = PlayerEntry(save);
  ASSERT_TRUE(mine);
  int32_t newMe = (*mine)["robotScore"], newRival = 0;
  for (const auto& now : save["arenaRankData"]["arenaRobotDataList"])
    if (now["robotID"] == rival->robotID) newRival = now["robotScore"];
  const int32_t P = me->robotScore, R = rival->robotScore;
  if (newMe > P) {  // a win
    EXPECT_EQ(newMe, P + ArenaScore::Gain(int64_t{R} - P, ArenaScore::StageRow(P)));
    EXPECT_EQ(newRival, R - ArenaScore::Loss(int64_t{R} - newMe, ArenaScore::StageRow(R)));
  } else {
    EXPECT_EQ(newMe, P - ArenaScore::Loss(int64_t{R} - P, ArenaScore::StageRow(P)));
    EXPECT_EQ(newRival, R + ArenaScore::Gain(int64_t{R} - newMe, ArenaScore::StageRow(R)));
  }
  // The places follow the scores, and the own row has counted to the new place and score.
  const int32_t place = (*mine)["robotLevel"];
  int above = 0;
  for (const auto& now : save["arenaRankData"]["arenaRobotDataList"]) above += now["robotScore"].get<int32_t>() > newMe;
  EXPECT_GT(place, above) << "every higher score stands above";
  std::smatch row;
  ASSERT_TRUE(std::regex_search(out, row, std::regex(R"re(text PlayerRow at 45s: "(\d+)" "[^"]*" "[^"]*" "([^"]*)")re"))) << Tail(out);
  EXPECT_EQ(row[1], std::to_string(place));
  EXPECT_EQ(row[2], GlobalFunction::NumberExtension(newMe));
}

TEST_F(ArenaHeadlessTest, TheLastChallengeSpentTheChallengeButtonRefusesAndOpensNoSelection) {
  WriteSave(1);
  const korvel::test::HeadlessRun run = Run(std::string(kChallenge) + "at 45 tap object Challenge_Btn\n", 1);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << Tail(out);
  const double result = korvel::test::SeenAt(out, "screen hidden BattlePanel_PVP_Success");
  ASSERT_GE(result, 0) << Tail(out);
  ASSERT_LT(result, 45);
  const std::regex opened("screen shown BattlePanel_PVP_SelectMatch");
  const auto selections = std::distance(std::sregex_iterator(out.begin(), out.end(), opened), std::sregex_iterator());
  EXPECT_EQ(selections, 1) << "the refusal opens no selection\n" << Tail(out);
  EXPECT_EQ(out.find("nothing to tap named Challenge_Btn"), std::string::npos) << "the button was there to refuse";
  EXPECT_EQ(Saved()["arenaRankData"]["ChallengeCount"], 0);
}

// Mid-fight the close button is not there to tap; the pause's leave is the
// way out, and like the close from the lineup it keeps the challenge taken
// and moves neither score nor place.
TEST_F(ArenaHeadlessTest, MidFightOnlyThePausesLeaveGoesBackAndItScoresNothing) {
  WriteSave(5);
  const std::vector<ArenaRobotData> before = Ladder();
  std::string toTheFight = kChallenge;
  toTheFight.erase(toTheFight.find("at 1 tap object Confirm_Btn"));  // lines 2 to 6
  const korvel::test::HeadlessRun run = Run(toTheFight +
                                                "at 1 tap object Close_btn when returnBattle_btn shown after 1 within 70\n"
                                                "at 1 tap object returnBattle_btn when shown after 2 within 70\n"
                                                "at 1 tap object return1_btn when shown after 0.5 within 80\n",
                                            1);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << Tail(out);
  EXPECT_NE(out.find("script line 7: nothing to tap named Close_btn"), std::string::npos) << Tail(out);
  EXPECT_LT(korvel::test::SeenAt(out, "screen shown BattlePanel_PVP_Success"), 0) << "no result: the fight was left";
  EXPECT_LT(korvel::test::SeenAt(out, "screen hidden BattlePanel_PVP_Battle"), 0) << "the lineup shows again";

  const nlohmann::ordered_json save = Saved();
  EXPECT_EQ(save["arenaRankData"]["ChallengeCount"], 4) << "the challenge taken stays taken";
  for (const ArenaRobotData& old : before)
    for (const auto& now : save["arenaRankData"]["arenaRobotDataList"])
      if (now["robotID"] == old.robotID) {
        EXPECT_EQ(now["robotScore"], old.robotScore) << old.robotID;
        EXPECT_EQ(now["robotLevel"], old.robotLevel) << old.robotID;
      }
}

// The late-game seed's monthly card ran out long ago (30 days from 2 January
// 2024) and its arena day is long past: the start expires the card before the
// arena's catch-up gives the new day's challenges, so the ladder shows the
// attempts alone.
TEST_F(ArenaHeadlessTest, TheLateSeedsLapsedCardAddsNoChallengesAtTheStart) {
  fs::copy_file(fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus/seeds/late.data", data_.path() / "PlayerData.data");
  const korvel::test::HeadlessRun run = Run(
      "at 0 tap object Continue_btn when shown\n"
      "at 1 tap object Arena_Btn when shown after 1 within 40\n"
      "at 30 print text ChallengeCount_Text\n",
      1);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << Tail(out);
  const int32_t attempts = Const_DataGetter::Data().ArenaAttempts;
  const std::string both = std::to_string(attempts) + "/" + std::to_string(attempts);
  EXPECT_NE(out.find("text ChallengeCount_Text at 30s: \"" + both + "\""), std::string::npos) << Tail(out);
  const nlohmann::ordered_json save = Saved();
  EXPECT_EQ(save["arenaRankData"]["ChallengeCount"], attempts);
  EXPECT_EQ(save["storeDataSave"]["monthlyCard"], false);
}

}  // namespace
