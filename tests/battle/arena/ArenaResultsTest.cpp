// A finished arena challenge: both scores by their stage rows, the result
// record and screens, the offers after a win and a loss, the analytics mark,
// and the robots' drift.
#include <gtest/gtest.h>

#include <climits>

#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/core/facade/FunctionMerge.h"
#include "tests/battle/arena/ArenaFixture.h"

namespace korvel::test {

using namespace Korvel;

namespace {

class ArenaResultsTest : public ArenaFixture {
 protected:
  // The player against one robot, the robot chosen.
  ArenaRankData& Duel(int32_t playerScore, int32_t robotScore) {
    ArenaRankData& arena = Arena();
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, playerScore, 100, "me", 1, true));
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 2, robotScore, 100, "robot", 1, false));
    GlobalFunction::SetMatchRobotData(arena.arenaRobotDataList[1]);
    return arena;
  }
  static const BattlePanel_PVP_SuccessData* Result() {
    const auto* screen = FunctionMerge::GetShowingUI<BattlePanel_PVP_Success>();
    return screen ? screen->mPanelData.get() : nullptr;
  }
};

constexpr const char* kZero = "竞技场积分计算无效（除数为0），本次变化按0计算";

TEST_F(ArenaResultsTest, BothScoresMoveByTheStageRowsOfTheirOwnScores) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,999],"SuccessUp":30,"FailLoss":20,"FightCoef":200},
                                  {"ID":2,"RobotRank":[1000,1999],"SuccessUp":40,"FailLoss":10,"FightCoef":100},
                                  {"ID":3,"RobotRank":[2000,2999],"SuccessUp":5,"FailLoss":20,"FightCoef":200},
                                  {"ID":4,"RobotRank":[3000,3999],"SuccessUp":7,"FailLoss":20,"FightCoef":200},
                                  {"ID":5,"RobotRank":[4000,4999],"SuccessUp":30,"FailLoss":20,"FightCoef":0}])");
  struct Case {
    bool win;
    int32_t player, robot;
    int32_t change, playerAfter, robotAfter;
    bool zero;
  } cases[] = {
      {true, 500, 500, 30, 530, 476, false},   // SuccessUp; then nearest(1 / (-30 / 200 + 1) x 20) = 24
      {true, 900, 1000, 45, 945, 994, false},  // 45 by the player's row; 6 by the robot's
      {true, 2100, 2000, 2, 2102, 1959, false},  // a gain of 2.5 gives 2
      {true, 3100, 3000, 4, 3104, 2958, false},  // 3.5 gives 4
      {true, 4100, 4000, 0, 4100, 4000, true},   // a FightCoef of 0
      {true, INT32_MAX - 10, INT32_MAX - 10, 30, INT32_MAX, INT32_MAX - 31, false},  // saturated
      {false, 500, 500, 20, 480, 533, false},
      {false, 700, 500, 0, 700, 500, true},  // (R - P) / FightCoef + 1 is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.win ? "win " : "loss ") << c.player << " against " << c.robot);
    LogCapture log;
    FunctionMerge::HideUI<BattlePanel_PVP_Success>();  // the player closed the last result
    Duel(c.player, c.robot);
    if (c.win) GlobalFunction::OnArenaChanllengeSuccess();
    else GlobalFunction::OnArenaChanllengeFail();
    EXPECT_EQ(Entry(1001).robotScore, c.playerAfter);
    EXPECT_EQ(Entry(1).robotScore, c.robotAfter);
    EXPECT_EQ(log.Contains(kZero), c.zero);
    const std::string line = c.win ? "挑战成功，玩家增加积分:" : "挑战失败，玩家减少积分:";
    EXPECT_TRUE(log.Contains(line + std::to_string(c.change)));
    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->success, c.win);
    EXPECT_EQ(Result()->playerAddScore, c.change);
  }
}

TEST_F(ArenaResultsTest, TheResultTellsThePlacesGainedAndOpensOverTheLadder) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"SuccessUp":300,"FailLoss":20,"FightCoef":200}])");
  ArenaRankData& arena = Ladder(9, 6);  // scores 9999 (place 1) down to 9990; the player 9994
  GlobalFunction::SetMatchRobotData(SharedEntry(1));
  GlobalFunction::OnArenaChanllengeSuccess();
  const ArenaRobotData& me = Entry(1001);
  EXPECT_GT(me.robotScore, 9999);
  EXPECT_EQ(me.robotLevel, 1);
  EXPECT_TRUE(arena.arenaRobotDataList[0].SameAs(SharedEntry(1001)));
  for (int i = 0; i < arena.arenaRobotDataList.Count(); ++i)
    EXPECT_EQ(arena.arenaRobotDataList[static_cast<size_t>(i)]->robotLevel, i + 1);
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->playerAddRanding, 1 - 6);
  const auto* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>();
  ASSERT_TRUE(ladder) << "the ladder opens under the result";
  ASSERT_TRUE(ladder->mPanelData);
  EXPECT_TRUE(ladder->mPanelData->tweenPlayerSocre);
  EXPECT_TRUE(GlobalFunction::PlayerArenaData() == &me) << "the kept entry is still the player's after the re-sort";
}

TEST_F(ArenaResultsTest, ALossKeepsTheOffersAndAWinDrawsThemAnew) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"SuccessUp":30,"FailLoss":20,"FightCoef":200}])");
  for (bool win : {false, true}) {
    ArenaRankData& arena = Ladder(300, 150);
    const Shared<ArenaRobotData> offered = SharedEntry(200);
    arena.arenaMatchRobotIdList.Add(offered);
    GlobalFunction::SetMatchRobotData(SharedEntry(140));
    if (win) GlobalFunction::OnArenaChanllengeSuccess();
    else GlobalFunction::OnArenaChanllengeFail();
    if (win) {
      EXPECT_EQ(arena.arenaMatchRobotIdList.Count(), 5);
      EXPECT_FALSE(arena.arenaMatchRobotIdList.Contains(offered)) << "far below the player's new place";
    } else {
      ASSERT_EQ(arena.arenaMatchRobotIdList.Count(), 1);
      EXPECT_TRUE(arena.arenaMatchRobotIdList[0].SameAs(offered));
    }
  }
}

TEST_F(ArenaResultsTest, AnOpenLadderRewritesEveryRowAbovePlaceEightyElseOnlyThePlayers) {
  // FightCoef 0: the scores stay, so the player keeps its place.
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"SuccessUp":30,"FailLoss":20,"FightCoef":0}])");
  struct Case {
    int place;
    bool all;
  } cases[] = {{79, true}, {80, false}, {300, false}};
  for (const Case& c : cases) {
    FunctionMerge::HideUI<BattlePanel_PVP_Success>();
    FunctionMerge::HideUI<BattlePanel_PVP_Main>();
    ArenaRankData& arena = Ladder(400, c.place);
    GlobalFunction::SetMatchRobotData(SharedEntry(1));
    auto* ladder = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
    Frames(45);  // every row made
    ladder->mPanelData = nullptr;  // the own row takes the immediate refresh
    // What the rows show only once they are refreshed.
    arena.arenaRobotDataList[0]->robotName = "renamed";
    Entry(1001).robotPower = 4321;
    GlobalFunction::OnArenaChanllengeFail();
    EXPECT_EQ(Entry(1001).robotLevel, c.place);
    EXPECT_EQ(ladder->robotItemList[0]->NameText->text == "renamed", c.all) << c.place;
    EXPECT_EQ(ladder->playerItem->fightPowerText->text, GlobalFunction::NumberExtension(4321)) << c.place;
    EXPECT_EQ(Result()->playerAddRanding, 0);
  }
}

TEST_F(ArenaResultsTest, EachWinReportsTheNextTenOfTheScoreOnce) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,1024],"SuccessUp":25,"FailLoss":20,"FightCoef":200},
                                  {"ID":2,"RobotRank":[1025,5000],"SuccessUp":1,"FailLoss":20,"FightCoef":200}])");
  ArenaRankData& arena = Duel(1000, 1000);
  arena.playerLastSendScore = 1000;
  auto marks = [this] {
    std::vector<std::string> v;
    for (const Event& e : events_)
      if (e.name == "event_arena" && e.key == "arena_num") v.push_back(e.value);
    return v;
  };
  GlobalFunction::OnArenaChanllengeSuccess();
  EXPECT_EQ(Entry(1001).robotScore, 1025);
  EXPECT_EQ(marks(), std::vector<std::string>{"arena_1010"});
  GlobalFunction::OnArenaChanllengeSuccess();
  EXPECT_EQ(Entry(1001).robotScore, 1026);
  EXPECT_EQ(marks(), (std::vector<std::string>{"arena_1010", "arena_1020"}));
  GlobalFunction::OnArenaChanllengeFail();
  EXPECT_EQ(marks().size(), 2u) << "a loss reports nothing";
}

TEST_F(ArenaResultsTest, AChallengeWithoutAnOpponentChangesNothing) {
  Duel(1000, 1000);
  GlobalFunction::SetMatchRobotData(nullptr);
  GlobalFunction::OnArenaChanllengeSuccess();
  GlobalFunction::OnArenaChanllengeFail();
  EXPECT_EQ(Entry(1001).robotScore, 1000);
  EXPECT_TRUE(log_.Contains("竞技场挑战结束，但没有找到玩家或对手的数据"));
  EXPECT_FALSE(Result());
}

TEST_F(ArenaResultsTest, ADriftPullsScoresTowardThePlayersAndRaisesPowersByItThenReRanks) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"RefreshByCoef":10,"RefreshByFloat":[0.5,0.5],
                                   "RefreshByPowerCoef":0.01,"RefreshByPowerFloat":[0,0]}])");
  ArenaRankData& arena = Arena();
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, 1000, 0, "me", 1, true));  // power 0 counts as 1000
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 2, 1200, 500, "a", 1, false));
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(2, 3, 3000, 0, "b", 1, false));
  // An offer read as a copy of its entry, not the entry itself.
  arena.arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(1, 2, 1200, 500, "a", 1, false));
  auto* ladder = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  Frames(45);  // every row made
  LogCapture log;
  ArenaLadder::Arena_UpdateRobot();
  // 1.5 x (1 - (1200 / 1000 - 1)) x 10 = 12; (1 + 0) x 1000 / 500 x 1000 x 0.01 = 20.
  EXPECT_EQ(Entry(1).robotScore, 1212);
  EXPECT_EQ(Entry(1).robotPower, 520);
  // 1.5 x (1 - 2) x 10 = -15; a power of 0 cannot be divided by.
  EXPECT_EQ(Entry(2).robotScore, 2985);
  EXPECT_EQ(Entry(2).robotPower, 0);
  EXPECT_TRUE(log.Contains("竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算"));
  EXPECT_EQ(Entry(1001).robotScore, 1000);
  EXPECT_EQ(Entry(2).robotLevel, 1);
  EXPECT_EQ(Entry(1).robotLevel, 2);
  EXPECT_EQ(Entry(1001).robotLevel, 3);
  const ArenaRobotData& offer = *arena.arenaMatchRobotIdList[0];
  EXPECT_EQ(offer.robotLevel, 2);
  EXPECT_EQ(offer.robotScore, 1212);
  EXPECT_EQ(offer.robotPower, 520);
  EXPECT_EQ(ladder->robotItemList[0]->NameText->text, "b") << "the open ladder shows the new order";

  Entry(1001).robotScore = 0;
  ArenaLadder::Arena_UpdateRobot();
  EXPECT_EQ(Entry(1).robotScore, 1212) << "a player score of 0 moves nobody";
}

// A ladder driven out of range (a player's score below zero makes the pull
// push, a player's power at the ends of int overflows every robot's gain):
// the sums stop at the ends of int as before, but a drift logs one clamp,
// not one per robot, so a long catch-up does not bury the log.
TEST_F(ArenaResultsTest, ADriftOutOfRangeClampsEveryRobotAndLogsOnce) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"RefreshByCoef":10,"RefreshByFloat":[0.5,0.5],
                                   "RefreshByPowerCoef":0.01,"RefreshByPowerFloat":[0,0]}])");
  struct Case {
    const char* name;
    int32_t score, power;  // the player's
    int drifts;
    bool scoresAtTop, powersAtTop;
  } cases[] = {
      {"score -1", -1, 1000, 12, true, false},
      {"power at the top of int", 1000, INT32_MAX, 3, false, true},
      {"power at the bottom of int", 1000, INT32_MIN, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaRankData& arena = Arena();
    arena.arenaRobotDataList.Clear();
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, c.score, c.power, "me", 1, true));
    for (int id = 1; id <= 30; ++id)
      arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(id, id + 1, 2000 - id, 500 + id, "r", 1, false));
    LogCapture log;
    for (int i = 0; i < c.drifts; ++i) ArenaLadder::Arena_UpdateRobot();
    const int clamps = log.Count("数值超出整数范围");
    EXPECT_GE(clamps, 1);
    EXPECT_LE(clamps, c.drifts);
    for (int id = 1; id <= 30; ++id) {
      if (c.scoresAtTop) EXPECT_TRUE(Entry(id).robotScore == INT32_MAX || Entry(id).robotScore == INT32_MIN) << id;
      if (c.powersAtTop) EXPECT_EQ(Entry(id).robotPower, INT32_MAX) << id;
    }
  }
}

// Offers read as copies take the numbers of the first ladder entry with their
// id after a drift, however often an id is offered and however many ids are:
// a few repeated copies, and more distinct ids than a short list holds.
TEST_F(ArenaResultsTest, OfferedCopiesTakeTheFirstLadderEntryOfTheirIdAfterADrift) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,99999],"RefreshByCoef":10,"RefreshByFloat":[0.5,0.5],
                                   "RefreshByPowerCoef":0.01,"RefreshByPowerFloat":[0,0]}])");
  struct Case {
    const char* name;
    std::vector<int> offered;  // ids, in offer order
  } cases[] = {
      {"one id offered again and again", std::vector<int>(12, 7)},
      {"many ids, some twice", [] {
         std::vector<int> ids;
         for (int id = 40; id >= 1; --id) ids.push_back(id);
         for (int id = 1; id <= 40; id += 3) ids.push_back(id);
         return ids;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaRankData& arena = Arena();
    arena.arenaRobotDataList.Clear();
    arena.arenaMatchRobotIdList.Clear();
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, 1000, 1000, "me", 1, true));
    for (int id = 1; id <= 40; ++id)
      arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(id, id + 1, 900 + 5 * id, 400 + id, "r", 1, false));
    // A later entry with an id already on the ladder is never the one copied.
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(7, 42, 5, 5, "again", 1, false));
    for (int id : c.offered) arena.arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(id, 0, 0, 0, "copy", 1, false));
    ArenaLadder::Arena_UpdateRobot();
    for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList) {
      const ArenaRobotData& entry = Entry(offer->robotID);
      ASSERT_EQ(entry.robotName, "r") << offer->robotID;
      EXPECT_EQ(offer->robotLevel, entry.robotLevel) << offer->robotID;
      EXPECT_EQ(offer->robotScore, entry.robotScore) << offer->robotID;
      EXPECT_EQ(offer->robotPower, entry.robotPower) << offer->robotID;
      EXPECT_NE(offer->robotScore, 0) << offer->robotID;
    }
  }
}

}  // namespace

}  // namespace korvel::test
