// The arena ladder's build, the five offers drawn around the player's place,
// the stage of a score and the chosen opponent's team.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/util/Random.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "tests/battle/arena/ArenaFixture.h"

namespace korvel::test {

using namespace Korvel;

namespace {

class ArenaMatchingTest : public ArenaFixture {};

// Places from lo to hi, both ends included.
struct Band {
  int lo, hi;
};

TEST_F(ArenaMatchingTest, AFreshLadderHoldsEachRobotOnceThePlayerAmongThemAndPowersOfATopFiveOfNone) {
  // Halves of the factor x 1000 tell the rounding: 62.5 -> 62, 187.5 -> 188.
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,1000],"Weight":1,"PowerRateAi":[0.0625,0.0625]},
                                  {"ID":2,"RobotRank":[1000,2000],"Weight":1,"PowerRateAi":[0.1875,0.1875]}])");
  PlayerDataMgr& mgr = NewGame();
  // The 62 and 188 below rest on this: with no power in the top five, the row's factor multiplies
  // 1000 instead.
  ASSERT_EQ(mgr.GetTop5FightPower(), BigInt(0));
  ArenaRankData& arena = *mgr.data->arenaRankData;
  arena.Init();
  const auto& ladder = arena.arenaRobotDataList;
  ASSERT_EQ(ladder.Count(), 1001);
  std::set<int> ids;
  int above = 0, level = 0, players = 0;
  const ArenaRobotData* me = nullptr;
  for (size_t i = 0; i < ladder.size(); ++i) {
    const ArenaRobotData& e = *ladder[i];
    EXPECT_EQ(e.robotLevel, static_cast<int>(i) + 1);
    if (e.isPlayer) {
      ++players;
      me = &e;
      continue;
    }
    ids.insert(e.robotID);
    above += e.robotScore > 1000;
    level += e.robotScore == 1000;
    // Both products are exact halves, as 1/16 and 3/16 are exact in binary, and halves go to the
    // even neighbour. A robot at exactly 1000 is expected with the second row's 188, although
    // GetPlayerArenaStage counts a score of 1000 to the first stage.
    EXPECT_EQ(e.robotPower, e.robotScore < 1000 ? 62 : 188) << "score " << e.robotScore;
    if (i < 10) EXPECT_TRUE(e.iconID >= 1 && e.iconID <= 6) << "a hero at the top: " << e.iconID;
  }
  ASSERT_EQ(players, 1);
  EXPECT_EQ(me->robotID, 1001);
  EXPECT_EQ(me->robotScore, 1000);
  EXPECT_EQ(ids.size(), 1000u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 1000);
  // The player's order among equal scores is left open, so its place is only bounded: with 400
  // robots above 1000 and 3 at 1000 it may stand from 401 to 404.
  EXPECT_GE(me->robotLevel, above + 1);
  EXPECT_LE(me->robotLevel, above + level + 1) << "among the robots of its score";
}

TEST_F(ArenaMatchingTest, AScoreOnTheBoundOfTwoStagesBelongsToTheEarlier) {
  WriteSheet("Arena_AiStage", R"([{"ID":1,"RobotRank":[0,1000]},{"ID":2,"RobotRank":[1000,2000]}])");
  Ladder(3, 1);
  Entry(1001).robotScore = 1000;
  EXPECT_EQ(ArenaLadder::GetPlayerArenaStage(1000), 1);
  EXPECT_EQ(ArenaLadder::GetPlayerArenaStage(1001), 2);
  // The rows end at 2000; a score past them falls back to the first row, not the last.
  EXPECT_EQ(ArenaLadder::GetPlayerArenaStage(5000), 1) << "no stage holds it";
  EXPECT_EQ(ArenaLadder::GetPlayerArenaStage(), 1) << "the player's own";
  Entry(1001).robotScore = 1500;
  // -1 asks for the player's own score, now 1500, as the call without an argument does.
  EXPECT_EQ(ArenaLadder::GetPlayerArenaStage(-1), 2);
}

TEST_F(ArenaMatchingTest, TheTopTenDrawFromTheirFixedBandsNeverThemselvesNeverTwice) {
  // Neighbouring bands may overlap, as 4 to 7 and 6 to 10 do for place 1, and some hold the
  // player's own place, as 5 to 10 and 10 to 15 do for place 10. That is why repeats and the
  // player's place are checked apart from the bounds.
  struct Case {
    int place;
    std::vector<Band> bands;
  } cases[] = {
      {1, {{2, 3}, {4, 7}, {6, 10}, {10, 13}, {13, 16}}},
      {2, {{1, 3}, {4, 7}, {7, 10}, {10, 13}, {13, 16}}},
      {5, {{1, 3}, {6, 8}, {8, 12}, {10, 15}, {16, 21}}},
      {10, {{1, 5}, {5, 10}, {10, 15}, {15, 20}, {20, 30}}},
  };
  for (const Case& c : cases) {
    for (int draw = 0; draw < 40; ++draw) {
      Ladder(1000, c.place);
      ArenaLadder::HandTopLevel(c.place);
      const std::vector<int> drawn = OfferPlaces();
      ASSERT_EQ(drawn.size(), 5u) << c.place;
      // HandTopLevel leaves the offers in band order, so the i-th offer is held against the i-th
      // band. This has to come before the sort, which loses that order.
      for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(drawn[i], c.bands[i].lo) << "place " << c.place << " band " << i;
        EXPECT_LE(drawn[i], c.bands[i].hi) << "place " << c.place << " band " << i;
        EXPECT_NE(drawn[i], c.place);
      }
      EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 5u) << "never twice";
      ArenaLadder::SortMatchRobotList();
      const std::vector<int> sorted = OfferPlaces();
      EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    }
  }
}

TEST_F(ArenaMatchingTest, SecondPlaceDrawsFirstOrThirdFromTheBandAroundIt) {
  std::set<int> seen;
  // Place 2 lies inside the band and must be passed over; the repeats let both remaining places
  // turn up.
  for (int draw = 0; draw < 60; ++draw) {
    Ladder(20, 2);
    ASSERT_TRUE(ArenaLadder::AddRandomMatchRobotLevelByRange(1, 3));
    seen.insert(OfferPlaces().at(0));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST_F(ArenaMatchingTest, EachRuleRowGivesItsBandAroundThePlayer) {
  constexpr const char* kNarrow = "警告：两者直接的间隔过小";
  // front and back are distances up the ladder from the player's place. For place 500 with 6 and
  // 15 the band is 500 - 15 = 485 to 500 - 6 = 494; a negative back reaches behind the player, 500
  // + 20 = 520.
  struct Case {
    int place, front, back;
    Band band;
    const char* log;
  } cases[] = {
      {500, 6, 15, {485, 494}, nullptr},
      {500, 10, 12, {488, 490}, kNarrow},
      {30, 41, 100, {1, 30}, nullptr},     // the band would start above the top
      {100, 41, 150, {1, 59}, nullptr},    // ... would reach past the top
      {20, 16, 40, {1, 9}, nullptr},       // ... with fewer than 5 places left: 1 to 5..9
      {500, 1, -20, {500, 520}, nullptr},  // behind the player
      {990, 1, -20, {990, 1000}, nullptr},
      {500, 10, 5, {1, 100}, "配表错误"},
      {1001, 1, -20, {1, 15}, "死循环--补救成功"},  // nobody behind the last place
  };
  for (const Case& c : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      LogCapture log;
      Ladder(1000, c.place);
      // One row takes the place of the fixture's five, so index 0 below is the row under test; the
      // next test's fixture sets the five again.
      Rules({c.front}, {c.back});
      ArenaLadder::SetOneMatchRobotLevel(0, c.place);
      ASSERT_EQ(OfferPlaces().size(), 1u) << c.place << " " << c.front << " " << c.back;
      const int drawn = OfferPlaces()[0];
      EXPECT_GE(drawn, c.band.lo) << c.place << " " << c.front << " " << c.back;
      EXPECT_LE(drawn, c.band.hi) << c.place << " " << c.front << " " << c.back;
      EXPECT_NE(drawn, c.place);
      if (c.log) EXPECT_TRUE(log.Contains(c.log)) << c.log;
      // Compares pointers, not texts: the narrow case's log is kNarrow itself. It also holds the
      // other cases to logging no such warning.
      EXPECT_EQ(log.Contains(kNarrow), c.log == kNarrow);
    }
  }
}

TEST_F(ArenaMatchingTest, BelowTheTopTenTheFiveRulesGiveFiveSortedOffersAroundThePlayer) {
  Ladder(1000, 500);
  const std::vector<Shared<ArenaRobotData>>& offers = GlobalFunction::GetMatchItemList();
  ASSERT_EQ(offers.size(), 5u);
  const std::vector<int> places = OfferPlaces();
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), 5u);
  // From place 500 the fixture's rows give 495 to 499, 485 to 494, 460 to 484, 400 to 459 and,
  // behind the player, up to 520. These bands share no robot, so five different offers are due.
  EXPECT_GE(places.front(), 400);
  EXPECT_LE(places.back(), 520);
  for (const auto& offer : offers) EXPECT_TRUE(offer.SameAs(SharedEntry(offer->robotID))) << "the ladder's own entries";

  // A copy, so that the redraw below cannot change what it is compared with.
  std::vector<Shared<ArenaRobotData>> kept = offers;
  EXPECT_EQ(GlobalFunction::GetMatchItemList(), kept) << "kept while there are offers";
  // A redraw may by chance give the same five, so up to ten are tried before the offers count as
  // unchanged.
  for (int i = 0; i < 10 && GlobalFunction::GetMatchItemList() == kept; ++i) GlobalFunction::ForceFlashMatchItemList();
  EXPECT_NE(GlobalFunction::GetMatchItemList(), kept) << "a refresh draws anew";
  EXPECT_EQ(GlobalFunction::GetMatchItemList().size(), 5u);
}

TEST_F(ArenaMatchingTest, TheDrawEndsOnLaddersTooSmallOrWithoutPlaces) {
  {
    LogCapture log;
    Ladder(3, 1);
    EXPECT_EQ(OfferPlaces().size(), 0u);
    EXPECT_EQ(GlobalFunction::GetMatchItemList().size(), 3u);
    EXPECT_EQ(OfferPlaces(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(log.Contains("竞技场机器人不足，只匹配到3个对手"));
  }
  {
    // A damaged save: the robots have lost their places, the player has one.
    LogCapture log;
    ArenaRankData& arena = Ladder(1000, 500);
    // The player's place 500 still gives bands, but no robot is found at a place inside them, so
    // the draw has to end by its rescue instead of looking on.
    for (auto& e : arena.arenaRobotDataList)
      if (!e->isPlayer) e->robotLevel = 0;
    const auto& offers = GlobalFunction::GetMatchItemList();
    EXPECT_EQ(offers.size(), 1u) << "the first robot, once";
    EXPECT_TRUE(log.Contains("Bug:找不到对应的机器人数据,再次循环处理"));
    EXPECT_TRUE(log.Contains("死循环--补救成功"));
  }
}

TEST_F(ArenaMatchingTest, TheOpponentsTeamComesFromThePowerRowOnceAndStays) {
  WriteSheet("Arena_HeroBattle", R"([{"Power":100,"HeroRandom":[1,2,3,4,5],"heroCap":[5]},
                                     {"Power":500,"HeroRandom":[1,2,0,2,3],"heroCap":[5]},
                                     {"Power":900,"HeroRandom":[6,1,2,0,2,3,4,5],"heroCap":[5]}])");
  constexpr const char* kTooStrong = "竞技场——Arena_HeroCapacity--配置表出问题，敌人的战斗力超过表格的最大限度";
  // The row is the first whose Power is not below the opponent's, so 100 still takes row 0 and 300
  // takes row 1; above the last row's 900 the last row serves. Zeros and repeats in HeroRandom do
  // not count: row 1 leaves only 1, 2 and 3, too few for a team of five, while row 2 leaves six.
  struct Case {
    int power, row;
    bool team;
  } cases[] = {{50, 0, true}, {100, 0, true}, {300, 1, false}, {700, 2, true}, {5000, 2, true}};
  for (const Case& c : cases) {
    LogCapture log;
    Ladder(3, 1);
    Entry(2).robotPower = c.power;
    GlobalFunction::SetMatchRobotData(SharedEntry(2));
    EXPECT_EQ(ArenaLadder::GetPVP_Index(), c.row) << c.power;
    EXPECT_TRUE(log.Contains("竞技场当前敌人所处的战斗力阶段--" + std::to_string(c.row)));
    EXPECT_EQ(log.Contains(kTooStrong), c.power > 900) << c.power;
    const std::vector<int32_t> team = GlobalFunction::GetPvPEnemyIDList();
    EXPECT_EQ(GlobalFunction::GetSelectEnemyFightPower(), c.power);
    if (!c.team) {
      EXPECT_TRUE(team.empty()) << c.power;
      EXPECT_TRUE(log.Contains("配置表出问题,至少配置5个"));
      EXPECT_EQ(Entry(2).pvpHeroIDList.Count(), 0);
      continue;
    }
    ASSERT_EQ(team.size(), 5u) << c.power;
    EXPECT_EQ(std::set<int32_t>(team.begin(), team.end()).size(), 5u);
    for (int32_t id : team) EXPECT_TRUE(id >= 1 && id <= 6) << id;
    if (c.row == 0) EXPECT_EQ(team, (std::vector<int32_t>{1, 2, 3, 4, 5})) << "exactly enough: in column order";
    // The drawn team is written to the opponent's entry, which is why a later change of its power
    // no longer matters.
    EXPECT_EQ(Entry(2).pvpHeroIDList.items(), team);
    Entry(2).robotPower = 300;  // a row that could make no team
    EXPECT_EQ(GlobalFunction::GetPvPEnemyIDList(), team) << "kept for good";
  }
}

TEST_F(ArenaMatchingTest, AnArenaBattleRecordTakesTheChosenOpponentsTeamAndPower) {
  WriteSheet("Arena_HeroBattle", R"([{"Power":100,"HeroRandom":[1,2,3,4,5],"heroCap":[5],"lv":1},
                                     {"Power":900,"HeroRandom":[1,2,3,4,5],"heroCap":[5],"lv":2}])");
  Ladder(3, 1);
  // The whole 450 lies in the range of the 900 row, whose lv is 2. Each of the five heroes is
  // rated by its share, 450 / 5 = 90, which falls to the 100 row, so lv 1 shows that the share was
  // used.
  Entry(3).robotPower = 450;
  GlobalFunction::SetMatchRobotData(SharedEntry(3));
  BattlePanel_PVP_BattleData data(BattleType::B_PVP, "robot", Entry(3));
  EXPECT_EQ(data.pvpEnemyIDList, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(data.enemyFightPower, 450);
  ASSERT_EQ(data.pvpEnemyIDList_ArenaProper.size(), 5u);
  EXPECT_EQ(data.pvpEnemyIDList_ArenaProper[0].lv, 1) << "a share of 90 each";
}

TEST_F(ArenaMatchingTest, ALoadedSaveHasItsOwnPlayerEntryAndOffersThatAreItsLaddersEntries) {
  Ladder(30, 20);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  ASSERT_EQ(GlobalFunction::GetMatchItemList().size(), 5u);
  // Reads the player's entry before the reload, so that an entry kept from the old ladder would
  // show up below.
  ASSERT_TRUE(GlobalFunction::PlayerArenaData());
  mgr.SaveData();
  // The save has to be written out before it is read back.
  FileWriteQueue::Flush();
  mgr.LoadPlayerData();
  const ArenaRankData& loaded = *mgr.data->arenaRankData;
  ASSERT_EQ(loaded.arenaRobotDataList.Count(), 31);
  // Compares addresses, since an entry of the old ladder would hold the same numbers.
  EXPECT_EQ(GlobalFunction::PlayerArenaData(), SharedEntry(1001).get()) << "the loaded ladder's own entry";
  ASSERT_EQ(loaded.arenaMatchRobotIdList.Count(), 5);
  for (const auto& offer : loaded.arenaMatchRobotIdList) EXPECT_TRUE(offer.SameAs(SharedEntry(offer->robotID)));
  // A re-rank moves entries, not their records: the kept entry follows.
  Entry(1001).robotScore = 20000;
  // 20000 beats the best robot's 9999, so the player moves from place 20 to place 1.
  ArenaLadder::UpdatePlayerArenaLevel();
  EXPECT_EQ(GlobalFunction::PlayerArenaData()->robotLevel, 1);
}

}  // namespace

}  // namespace korvel::test
