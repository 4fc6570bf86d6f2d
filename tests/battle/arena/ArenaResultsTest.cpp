// A finished arena challenge: both scores by their stage rows, the result
// record and screens, the offers after a win and a loss, the analytics mark,
// and the robots' drift.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Random.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/DotNetRound.h"
#include "game/core/format/Saturate.h"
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
    // The end of a challenge works on the chosen robot; with none chosen both result calls leave
    // the scores alone.
    GlobalFunction::SetMatchRobotData(arena.arenaRobotDataList[1]);
    return arena;
  }
  // Null when no result screen is showing or it has no data. The screen owns the data, so the
  // pointer is for use while that screen stays as it is.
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
  // The player moves first, by the row of its own score, with f = (robot - player) / FightCoef +
  // 1: a win adds f x SuccessUp, a loss takes FailLoss / f. The robot then moves by its own row
  // and the player's new score. For 900 against 1000, f is 1.5 and the gain 45; the robot has
  // (1000 - 945) / 100 + 1 = 1.55 and loses 10 / 1.55 = 6.45, so 6. After the loss at 500 each,
  // the robot gains 30 x (20 / 200 + 1) = 33.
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
    // The change reported is the computed one, not the distance the score moved: from INT32_MAX -
    // 10 the score stops after 10 points, yet 30 is logged and handed to the screen.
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
  // The gain is 300 x ((9999 - 9994) / 200 + 1) = 307.5, which takes the player from 9994 past
  // every robot in a single win.
  GlobalFunction::OnArenaChanllengeSuccess();
  const ArenaRobotData& me = Entry(1001);
  EXPECT_GT(me.robotScore, 9999);
  EXPECT_EQ(me.robotLevel, 1);
  EXPECT_TRUE(arena.arenaRobotDataList[0].SameAs(SharedEntry(1001)));
  for (int i = 0; i < arena.arenaRobotDataList.Count(); ++i)
    EXPECT_EQ(arena.arenaRobotDataList[static_cast<size_t>(i)]->robotLevel, i + 1);
  ASSERT_TRUE(Result());
  // New place minus old, so places gained come out negative: here -5.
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
    // Robots below the player have ids one less than their place, so id 200 stands at place 201. A
    // win over robot 140 adds 30 x (10 / 200 + 1) = 31.5, so 32, and lifts the player from 9850 to
    // 9882, near place 118. The rules reach at most 20 places behind it, so this robot cannot be
    // drawn again.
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
  // 79 and 80 pin the bound from both sides: from place 80 on, only the player's own row is
  // rewritten.
  struct Case {
    int place;
    bool all;
  } cases[] = {{79, true}, {80, false}, {300, false}};
  for (const Case& c : cases) {
    // Open screens would still show the ladder of the case before, which Ladder() replaces.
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
    // The first row is place 1, not the player's, so its new name appears only when every row is
    // rewritten.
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
  // At equal scores the gain is the full 25. The score passes both 1010 and 1020, but a win sends
  // a single mark, the ten after the last one sent. The second win adds just 1 point and crosses
  // no ten, yet sends 1020, because the marks trail behind the score.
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
  // Takes back the choice that Duel made.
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
  // The pull is a multiple of 2 - R / P, with R the robot's score and P the player's, so it turns
  // at twice the player's score and not at the score itself: 1200 rises, 2000 would stay and 3000
  // falls.
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(2, 3, 3000, 0, "b", 1, false));
  // An offer read as a copy of its entry, not the entry itself.
  arena.arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(1, 2, 1200, 500, "a", 1, false));
  auto* ladder = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  Frames(45);  // every row made
  LogCapture log;
  // The power's gain is W x W / V times the row's factor, with W the player's power and V the
  // robot's. It shrinks as a robot grows: a robot of 500 gains 20, one of 250 would gain 40.
  ArenaLadder::Arena_UpdateRobot();
  // 1.5 x (1 - (1200 / 1000 - 1)) x 10 = 12; (1 + 0) x 1000 / 500 x 1000 x 0.01 = 20.
  EXPECT_EQ(Entry(1).robotScore, 1212);
  EXPECT_EQ(Entry(1).robotPower, 520);
  // 1.5 x (1 - 2) x 10 = -15; a power of 0 cannot be divided by.
  EXPECT_EQ(Entry(2).robotScore, 2985);
  EXPECT_EQ(Entry(2).robotPower, 0);
  EXPECT_TRUE(log.Contains("竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算"));
  EXPECT_EQ(Entry(1001).robotScore, 1000);
  // The ranking runs on the moved scores, 2985, 1212 and 1000, so the player drops from first to
  // third without losing a point.
  EXPECT_EQ(Entry(2).robotLevel, 1);
  EXPECT_EQ(Entry(1).robotLevel, 2);
  EXPECT_EQ(Entry(1001).robotLevel, 3);
  const ArenaRobotData& offer = *arena.arenaMatchRobotIdList[0];
  EXPECT_EQ(offer.robotLevel, 2);
  EXPECT_EQ(offer.robotScore, 1212);
  EXPECT_EQ(offer.robotPower, 520);
  EXPECT_EQ(ladder->robotItemList[0]->NameText->text, "b") << "the open ladder shows the new order";

  Entry(1001).robotScore = 0;
  // The pull divides by the player's score, so at 0 the change of score counts as 0.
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
  // With a player at -1 the change is 15 x (2 + R): a robot at 1999 gains 30015 and stands at
  // 32014, about 16 times as much. At that rate the scores reach the top of int on the sixth
  // drift, well within 12. The player's power enters the gain squared, so INT32_MIN drives the
  // robots' powers to the top just as INT32_MAX does, and the first drift is enough.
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
    // All 30 robots can clamp in the same drift, so a line for each of them would break this bound
    // at once.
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
  // The first case offers one id 12 times; the second offers 40 ids and then 14 of them again, 54
  // offers in all, so both a short list with repeats and a long one are covered.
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
    // The copies start with place, score and power at 0, so numbers that agree with the ladder
    // afterwards can only have been written by the drift.
    for (int id : c.offered) arena.arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(id, 0, 0, 0, "copy", 1, false));
    ArenaLadder::Arena_UpdateRobot();
    for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList) {
      const ArenaRobotData& entry = Entry(offer->robotID);
      // Makes sure that Entry() found the first entry of the id and not the later one. The later
      // one starts at score 5 and stays last, so after the ranking the first entry still comes
      // first.
      ASSERT_EQ(entry.robotName, "r") << offer->robotID;
      EXPECT_EQ(offer->robotLevel, entry.robotLevel) << offer->robotID;
      EXPECT_EQ(offer->robotScore, entry.robotScore) << offer->robotID;
      EXPECT_EQ(offer->robotPower, entry.robotPower) << offer->robotID;
      EXPECT_NE(offer->robotScore, 0) << offer->robotID;
    }
  }
}

// Drifts in a row against the plain rule, run on a copy of the same ladder:
// every robot in ladder order draws twice and moves, then the ladder is ranked
// and the offers take their entries' numbers, once per drift. The order, the
// numbers, the places, the list's change count, the random source and the
// logs must all agree, whichever corner of the arithmetic a ladder reaches.
struct PlainDrift {
  NetList<Shared<ArenaRobotData>> ladder;
  std::vector<Shared<ArenaRobotData>> offers;
  engine::Random rng;

  // Needs a player entry in the ladder: the player's score picks the stage row, and its score and
  // power go into every robot's change.
  void Drift() {
    const ArenaRobotData* me = nullptr;
    for (const Shared<ArenaRobotData>& e : ladder)
      if (e->isPlayer) {
        me = e.get();
        break;
      }
    // Row, score and power of the player are read once per drift. The loop skips the player, so
    // every robot of a drift is measured against the same numbers, whatever its place in the
    // order.
    const Arena_AiStage_PropertyBase& stage = ArenaScore::StageRow(me->robotScore);
    const float P = static_cast<float>(me->robotScore);
    const float W = static_cast<float>(me->robotPower == 0 ? 1000 : me->robotPower);
    bool zero = false;
    // Sums past the int range clamp quietly; the drift's first such value is logged once.
    std::optional<double> firstClamp;
    // The bounds lie one past the ends of int because the cast drops the fraction: -2147483648.5
    // still becomes INT32_MIN without counting as a clamp, while 2147483648.0 does not fit and
    // clamps.
    const auto clamp = [&](double value) {
      if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
      if (!firstClamp) firstClamp = value;
      return value < 0 ? INT32_MIN : INT32_MAX;
    };
    // A finite change is rounded and clamped here, so that its clamp is counted with the others;
    // infinity and NaN are left to ArenaScore::Nearest.
    const auto nearest = [&](float x) {
      return std::isfinite(x) ? clamp(static_cast<double>(DotNet::MathfRound(x))) : ArenaScore::Nearest(x);
    };
    // The sum is formed in 64 bits, where two int32 values cannot overflow, and a double holds it
    // exactly, so the clamp sees the true value.
    const auto add = [&](int32_t score, int64_t change) { return clamp(static_cast<double>(int64_t{score} + change)); };
    // A record held at two places is met twice. It then draws and moves twice in one drift, the
    // second time from the numbers the first move left.
    for (const Shared<ArenaRobotData>& e : ladder) {
      if (e->isPlayer) continue;
      // Both draws come before the checks for zero. A robot whose change counts as 0 still uses up
      // two numbers, and skipping them would shift the draws of every robot after it.
      const float u = ArenaScore::DrawClosed(stage.RefreshByFloat, rng);
      const float v = ArenaScore::DrawClosed(stage.RefreshByPowerFloat, rng);
      const float R = static_cast<float>(e->robotScore), V = static_cast<float>(e->robotPower);
      if (P == 0) zero = true;
      else e->robotScore = add(e->robotScore, nearest((u + 1) * (1 - (R / P - 1)) * stage.RefreshByCoef));
      // The float steps stand in this order on purpose: shortening 1 / (V / W) x W to W x W / V
      // could round differently and break the exact comparison with the ladder.
      if (V == 0) zero = true;
      else e->robotPower = add(e->robotPower, nearest((v + 1) * (1 / (V / W)) * W * stage.RefreshByPowerCoef));
    }
    // Called for its log line alone. It comes before the line about the zero divisor because the
    // test compares the messages in order.
    if (firstClamp) SaturateToInt(*firstClamp);
    if (zero) engine::Log::Error("竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算");
    // Ranks once all robots have moved, and before the offers are filled, so that they take the
    // new places.
    ArenaRankData::RankLadder(ladder);
    for (const Shared<ArenaRobotData>& offer : offers)
      for (const Shared<ArenaRobotData>& e : ladder)
        if (e->robotID == offer->robotID) {
          // An offer that is the entry itself is up to date already. The search ends at the first
          // entry of the id either way, so an offer that is a later entry of the same id takes the
          // first one's numbers, and the ladder's own record changes with it.
          if (!e.SameAs(offer)) {
            offer->robotLevel = e->robotLevel;
            offer->robotScore = e->robotScore;
            offer->robotPower = e->robotPower;
          }
          break;
        }
  }
};

std::vector<std::string> Messages(const LogCapture& log) {
  std::vector<std::string> out;
  for (const LogCapture::Entry& e : log.entries()) out.push_back(e.message);
  return out;
}

TEST_F(ArenaResultsTest, DriftsInARowMatchThePlainRuleDriftByDrift) {
  // Draw ranges with some width, unlike the equal ends in the tests above, make each result depend
  // on which draw a robot got. A draw too many or out of order therefore shows up in the scores.
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,1999],"RefreshByCoef":10,"RefreshByFloat":[-0.4,0.6],
                                   "RefreshByPowerCoef":0.01,"RefreshByPowerFloat":[0,0.3]},
                                  {"ID":2,"RobotRank":[2000,2147483647],"RefreshByCoef":25,"RefreshByFloat":[-1,1],
                                   "RefreshByPowerCoef":3,"RefreshByPowerFloat":[0.5,0.5]}])");
  struct Robot {
    int32_t score, power;
  };
  struct Case {
    const char* name;
    Robot me;
    std::vector<Robot> robots;
    int heldTwice;  // a robot (by index) the ladder holds at a second place, or -1
    bool offerRepeatsAnId;  // an offer is a ladder entry with the id of another, higher one
    bool screenOpen;
    int drifts;
    bool logs;  // a zero divisor or a value past the int range on the way
  } cases[] = {
      {"scores close together, many ties, a robot without power", {1000, 0},
       {{1000, 300}, {1000, 300}, {990, 0}, {1500, 800}, {600, 20}, {1000, 300}, {1200, 1}, {995, 450}}, -1, false, false, 60, true},
      {"one entry at two places", {1000, 500}, {{1300, 200}, {700, 900}, {1000, 500}, {1100, 40}}, 2, false, false, 30, false},
      {"the open ladder screen", {1500, 700}, {{1400, 100}, {1600, 700}, {1500, 50}, {200, 9}}, -1, false, true, 20, false},
      {"a player score of 0 moves no score", {0, 100}, {{10, 5}, {-20, 7}, {0, 1}}, -1, false, false, 5, true},
      {"scores and powers pushed past the int range", {1, 2000000000},
       {{-2000000000, 1}, {2147483647, 3}, {2147483000, 2147483647}}, -1, false, false, 4, true},
      {"an offer that is a second entry of an id", {1000, 300}, {{1400, 300}, {900, 200}, {1100, 250}}, -1, true, false, 25,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaRankData& arena = Arena();
    arena.arenaRobotDataList.Clear();
    arena.arenaMatchRobotIdList.Clear();
    ArenaLadder::ForgetEntries();
    arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 0, c.me.score, c.me.power, "me", 1, true));
    for (size_t i = 0; i < c.robots.size(); ++i)
      arena.arenaRobotDataList.Add(
          Shared<ArenaRobotData>::Make(static_cast<int32_t>(i) + 1, 0, c.robots[i].score, c.robots[i].power,
                                       "r" + std::to_string(i + 1), 1, false));
    // The player sits at index 0, hence the + 1: robot index 2 is the fourth entry. The same
    // record goes in again, not a copy.
    if (c.heldTwice >= 0) arena.arenaRobotDataList.Add(arena.arenaRobotDataList[static_cast<size_t>(c.heldTwice) + 1]);
    if (c.offerRepeatsAnId) arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 0, 500, 900, "again", 1, false));
    // The entries were made with place 0. Ranking gives them their places and settles the order
    // that the picks by index below rely on.
    ArenaRankData::RankLadder(arena.arenaRobotDataList);
    // Offers: an entry itself and a copy.
    arena.arenaMatchRobotIdList.Add(arena.arenaRobotDataList[1]);
    arena.arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(2, 0, 0, 0, "copy", 1, false));
    // The repeated entry of id 1 has 500, the lowest score of its case, so after the ranking it is
    // the last one.
    if (c.offerRepeatsAnId) arena.arenaMatchRobotIdList.Add(arena.arenaRobotDataList.items().back());

    BattlePanel_PVP_Main* screen = nullptr;
    if (c.screenOpen) {
      screen = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
      Frames(45);  // every row made
    }
    // The plain copy: the same entries, one held twice held twice again.
    PlainDrift plain;
    plain.ladder = NetList<Shared<ArenaRobotData>>::New();
    std::map<const ArenaRobotData*, Shared<ArenaRobotData>> copies;
    for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList) {
      // The lookup creates an empty handle the first time a record is met, and the next line fills
      // it. When the record comes up again the same copy is found and added a second time, so the
      // copy shares records just as the original does.
      Shared<ArenaRobotData>& copy = copies[e.get()];
      if (!copy) copy = Shared<ArenaRobotData>::Make(*e);
      plain.ladder.Add(copy);
    }
    // Adding the copies one by one gave the new list a capacity and a change count of its own.
    // Both are set to the ladder's here, or the comparison of Version() and Capacity() after the
    // drifts would mean nothing.
    plain.ladder = NetList<Shared<ArenaRobotData>>::Restore(plain.ladder.items(), arena.arenaRobotDataList.Capacity(),
                                                            arena.arenaRobotDataList.Version());
    for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList) {
      const auto entry = copies.find(offer.get());
      // An offer that is a ladder entry has to become the copy of that entry, so that it moves
      // along with the plain ladder; any other offer gets a record of its own.
      plain.offers.push_back(entry != copies.end() ? entry->second : Shared<ArenaRobotData>::Make(*offer));
    }
    std::map<const ArenaRobotData*, std::pair<int32_t, int32_t>> start;
    for (const auto& [original, copy] : copies) start[copy.get()] = {copy->robotScore, copy->robotPower};
    // Both sources start from the same seed, and only after the screen was opened and its frames
    // ran, so draws made up to then cannot set the two apart.
    plain.rng.Seed(77);
    engine::Random::SeedGlobal(77);

    LogCapture plainLog;
    for (int i = 0; i < c.drifts; ++i) plain.Drift();
    const std::vector<std::string> plainMessages = Messages(plainLog);
    plainLog.Clear();
    LogCapture log;
    // Runs all the drifts in one call where the plain rule ran them one by one, so work shared
    // between drifts must not change a result.
    ArenaLadder::Arena_UpdateRobots(c.drifts);
    EXPECT_EQ(Messages(log), plainMessages);
    EXPECT_EQ(!plainMessages.empty(), c.logs);

    ASSERT_EQ(arena.arenaRobotDataList.size(), plain.ladder.size());
    EXPECT_EQ(arena.arenaRobotDataList.Version(), plain.ladder.Version());
    EXPECT_EQ(arena.arenaRobotDataList.Capacity(), plain.ladder.Capacity());
    for (size_t i = 0; i < plain.ladder.size(); ++i) {
      SCOPED_TRACE(i);
      const ArenaRobotData& got = *arena.arenaRobotDataList[i];
      const ArenaRobotData& want = *plain.ladder[i];
      EXPECT_EQ(got.robotID, want.robotID);
      EXPECT_EQ(got.robotLevel, want.robotLevel);
      EXPECT_EQ(got.robotScore, want.robotScore);
      EXPECT_EQ(got.robotPower, want.robotPower);
      // Tells one record held at two places from two records with equal numbers, which the
      // comparisons above cannot do.
      if (i > 0) EXPECT_EQ(arena.arenaRobotDataList[i].SameAs(arena.arenaRobotDataList[i - 1]),
                           plain.ladder[i].SameAs(plain.ladder[i - 1]));
    }
    bool moved = false;
    // Guards against agreement through standing still. Powers are looked at as well as scores,
    // since with a player score of 0 they are all that moves.
    for (const auto& [copy, numbers] : start)
      moved = moved || copy->robotScore != numbers.first || copy->robotPower != numbers.second;
    EXPECT_TRUE(moved) << "the drifts moved something";
    // If either side had drawn once more or once less, the two sources would be at different
    // points and their next numbers would differ.
    EXPECT_EQ(engine::Random::Global().NextU64(), plain.rng.NextU64()) << "as many draws";
    ASSERT_EQ(arena.arenaMatchRobotIdList.size(), plain.offers.size());
    for (size_t i = 0; i < plain.offers.size(); ++i) {
      SCOPED_TRACE("offer " + std::to_string(i));
      const ArenaRobotData& got = *arena.arenaMatchRobotIdList[i];
      const ArenaRobotData& want = *plain.offers[i];
      EXPECT_EQ(got.robotLevel, want.robotLevel);
      EXPECT_EQ(got.robotScore, want.robotScore);
      EXPECT_EQ(got.robotPower, want.robotPower);
    }
    if (screen) {
      EXPECT_EQ(screen->robotItemList[0]->NameText->text, *arena.arenaRobotDataList[0]->robotName)
          << "the open ladder shows the last order";
      // Closed before the next case, which replaces the ladder this screen shows.
      FunctionMerge::HideUI<BattlePanel_PVP_Main>();
    }
  }
}

}  // namespace

}  // namespace korvel::test
