// The check of meaning on saves whose lists and counts would steer the
// screens wrong: each edit is mended in place with its line.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Time.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/save/check/SaveCheck.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/support/SaveFixtures.h"
#include "tests/tables/SheetTest.h"

namespace korvel::test {

using namespace Korvel;

namespace {

// Damages a sound mid-game save in one place, runs SaveCheck::Run on it, and looks at both
// results: the lines of the report and the save itself, which Run changes in place. The first two
// tests go through tables of such edits, and their limits come from the sheets each writes before
// its first run. The last test follows a mended value further, into the clock the town runs on.
// The helpers build a sound arena, judge a ladder's order and join a report's lines for
// comparison.
class SaveCheckTest : public SheetTest {};

// The map gives a pointer to the boxed chapter, hence the two dereferences. Neither is checked, so
// the save must hold chapter 1.
ChapterData& First(PlayerData& d) { return **d.chapterData.Find(1); }

// An arena of n entries, sound: places 1..n by falling score, the player in
// the middle, the first and third robots offered, each with a kept team.
ArenaRankData& Arena(PlayerData& d, int n) {
  // Changes the arena record already in the save, so that record must not be null. With n at 0
  // there is neither a player nor an offer, which the empty ladder case relies on.
  ArenaRankData& a = *d.arenaRankData;
  a.ArenaRankActive = true;
  a.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  a.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  for (int i = 0; i < n; ++i) {
    // For ten entries the player is at index 5, in place 6. Its id of 1001 stays clear of the
    // robots' ids, which follow their starting places.
    const bool player = i == n / 2;
    auto e = Shared<ArenaRobotData>::Make(player ? 1001 : i + 1, i + 1, 2000 - 10 * i, 500, "robot", 1001, player);
    e->pvpHeroIDList = NetList<int32_t>::New();
    for (int32_t id = 1; id <= 5; ++id) e->pvpHeroIDList.Add(id);
    a.arenaRobotDataList.Add(std::move(e));
  }
  // Steps over index 1 and so offers robots 1 and 3. The offers are the ladder's own entries, not
  // copies: an edit to one of them shows in both lists.
  for (size_t i = 0; i < 3 && i < a.arenaRobotDataList.size(); i += 2) a.arenaMatchRobotIdList.Add(a.arenaRobotDataList[i]);
  return a;
}

// The ladder's places run 1..n in its order.
bool Ranked(const ArenaRankData& a) {
  // Equal scores may stand in either order, and an empty ladder passes. Entries are read without a
  // null check, so this suits a ladder whose null entries have been dropped.
  for (size_t i = 0; i < a.arenaRobotDataList.size(); ++i)
    if (a.arenaRobotDataList[i]->robotLevel != static_cast<int32_t>(i) + 1 ||
        (i > 0 && a.arenaRobotDataList[i - 1]->robotScore < a.arenaRobotDataList[i]->robotScore))
      return false;
  return true;
}

// Ends each line with a newline, so one comparison covers the text, the order and the number of
// mends; an unexpected extra mend fails it too.
std::string Mends(const SaveCheck::Report& r) {
  std::string all;
  for (const std::string& line : r.mends) all += line + "\n";
  return all;
}

TEST_F(SaveCheckTest, ListsAndCountsTheScreensFollowAreMended) {
  // These sheets set the limits met below. MaxLevel 10 caps a known skill, while skill 7, absent
  // here, may only stand at 0.
  WriteSheet("TechUI", R"([{"ID":1001,"MaxLevel":10},{"ID":1002,"MaxLevel":10}])");
  // The 20 is the upper limit for the customers left in an offer.
  WriteSheet("AppConst", R"({"AdCustomerCount": [3, 20]})");
  // Only hero 1 has a row. Hero 2 falls back on it and gets the same limit of 15 stars.
  WriteSheet("StoreManager", R"([{"HeroID":1,"MaxRank":15,"RankUpLv":5}])");
  WriteSheet("Arena_HeroBattle", R"([{"Power":150,"HeroRandom":[1,2,3,4,5,6],"heroCap":[4,5]}])");
  WriteSheet("SceneMonsterEvent", R"([{"RewardType":[1,2],"RewardNum":[10,5]},{"RewardType":[1,2,3],"RewardNum":[10,5,1]}])");
  // The line is given without its last newline and may hold several mends, as one edit can lead to
  // more than one. The last member looks at the save after the check.
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> edit;
    const char* line;
    std::function<bool(PlayerData&)> mended;
  };
  const Case cases[] = {
      {"a speed step past the three",
       [](PlayerData& d) { d.battleComData->speedx2 = INT_MAX; },
       "battleComData.speedx2: 2147483647 is outside 1..3, set to 3",
       [](PlayerData& d) { return d.battleComData->speedx2 == 3; }},
      {"no speed step", [](PlayerData& d) { d.battleComData->speedx2 = 0; }, "battleComData.speedx2: 0 is outside 1..3, set to 1",
       [](PlayerData& d) { return d.battleComData->speedx2 == 1; }},
      {"a lineup of two slots",
       [](PlayerData& d) { d.battleComData->myHeroicId_room = {3, 4}; },
       "battleComData.myHeroicId_room: of 2 slots, made of 5",
       [](PlayerData& d) { return d.battleComData->myHeroicId_room == NetArray<int32_t>{3, 4, 0, 0, 0}; }},
      {"no arena lineup", [](PlayerData& d) { d.battleComData->myHeroicId_pvp = {}; },
       "battleComData.myHeroicId_pvp: null, made of 5",
       [](PlayerData& d) { return d.battleComData->myHeroicId_pvp == NetArray<int32_t>(5); }},
      {"no battle record", [](PlayerData& d) { d.battleComData.reset(); }, "battleComData: null, made new",
       [](PlayerData& d) { return d.battleComData && d.battleComData->speedx2 == 1 && d.battleComData->myHeroicId_pvp.Length() == 5; }},
      {"a skill past its last level",
       [](PlayerData& d) { d.techSkillSave->skillList.Set(1002, 9999); },
       "techSkillSave.skillList[1002]: 9999 is outside 0..10, set to 10",
       [](PlayerData& d) { return *d.techSkillSave->skillList.Find(1002) == 10; }},
      {"a skill the table does not know, learnt",
       [](PlayerData& d) { d.techSkillSave->skillList.Set(7, 3); },
       "techSkillSave.skillList[7]: 3 is outside 0..0, set to 0",
       [](PlayerData& d) { return *d.techSkillSave->skillList.Find(7) == 0; }},
      {"reviews past the fifty kept",
       [](PlayerData& d) {
         auto& reviews = First(d).AppraiseSaveList;
         // Starting from a new list drops the fixture's own reviews, so the count is exact: 20000
         // - 50 = 19950 go.
         reviews = NetList<Box<AppraiseSave>>::New();
         for (int i = 0; i < 20'000; ++i) reviews.Add(Box<AppraiseSave>::Make(i, 1, 0, 1));
       },
       "chapterData[1].AppraiseSaveList: 19950 reviews past the newest 50, the oldest dropped",
       [](PlayerData& d) {
         const auto& reviews = First(d).AppraiseSaveList;
         // Ids ran from 0 to 19999, so the first and last kept show that the newest fifty stayed,
         // still in their order.
         return reviews.Count() == 50 && reviews[0]->id == 19'950 && reviews[49]->id == 19'999;
       }},
      {"an extra-customers offer of two thousand million",
       [](PlayerData& d) {
         auto& offers = First(d).eventAdSave_right;
         auto offer = Box<AdsSave_Right>::Make();
         // The range in the expected line starts at -1, not 0, so an offer saved with -1 is left
         // as it is.
         offer->surplusConsumersCount = INT_MAX;
         offers.Set(AdsEventType_Right::T_AddCustomer, std::move(offer));
       },
       "chapterData[1].eventAdSave_right[1].surplusConsumersCount: 2147483647 is outside -1..20, set to 20",
       [](PlayerData& d) { return (*First(d).eventAdSave_right.Find(AdsEventType_Right::T_AddCustomer))->surplusConsumersCount == 20; }},
      {"stars past the rank of a hero the table lacks, whose first row it reads",
       [](PlayerData& d) { (*d.HeroicRoleSaveDic.Find(2))->starLv = INT_MAX; },
       "HeroicRoleSaveDic[2].starLv: 2147483647 is outside 0..15, set to 15",
       [](PlayerData& d) { return (*d.HeroicRoleSaveDic.Find(2))->starLv == 15; }},
      {"clerk levels far past the three clerks",
       [](PlayerData& d) { First(d).shopRoomSaveList[0]->waiterLv = NetArray<int32_t>::Of(std::vector<int32_t>(100'000, 1)); },
       "chapterData[1].shopRoomSaveList[0].waiterLv: of length 100000, cut to 3",
       [](PlayerData& d) { return First(d).shopRoomSaveList[0]->waiterLv == NetArray<int32_t>{1, 1, 1}; }},
      {"a room's stock at the bottom of int",
       [](PlayerData& d) { First(d).shopRoomSaveList[0]->volume_wood = INT_MIN; },
       "chapterData[1].shopRoomSaveList[0].volume_wood: -2147483648 is outside 0..2147483647, set to 0",
       [](PlayerData& d) { return First(d).shopRoomSaveList[0]->volume_wood == 0; }},
      {"a timberjack carrying less than nothing",
       [](PlayerData& d) { First(d).warehouseSaveList[0]->value_wood[1] = -1; },
       "chapterData[1].warehouseSaveList[0].value_wood[1]: -1 is outside 0..2147483647, set to 0",
       [](PlayerData& d) { return First(d).warehouseSaveList[0]->value_wood[1] == 0; }},
      {"a scene monster of 100000 rewards",
       [](PlayerData& d) {
         First(d).sceneMonsterSave->sceneMonster_Data[0]->awardList = NetArray<int32_t>::Of(std::vector<int32_t>(100'000, 2));
       },
       "chapterData[1].sceneMonsterSave.sceneMonster_Data[0].awardList: of length 100000, cut to 6",
       [](PlayerData& d) { return First(d).sceneMonsterSave->sceneMonster_Data[0]->awardList == NetArray<int32_t>::Of(std::vector<int32_t>(6, 2)); }},
      {"two arena places swapped",
       [](PlayerData& d) {
         auto& ladder = Arena(d, 10).arenaRobotDataList;
         // Only the places change hands; the entries and scores stay. Ranking by score therefore
         // gives robot 1 the first place again.
         std::swap(ladder[0]->robotLevel, ladder[1]->robotLevel);
       },
       "arenaRankData.arenaRobotDataList: place 2 at position 1, the ladder ranked anew by score",
       [](PlayerData& d) { return Ranked(*d.arenaRankData) && d.arenaRankData->arenaRobotDataList[0]->robotID == 1; }},
      {"an arena place at the bottom of int",
       [](PlayerData& d) { Arena(d, 10).arenaRobotDataList[3]->robotLevel = INT_MIN; },
       "arenaRankData.arenaRobotDataList: place -2147483648 at position 4, the ladder ranked anew by score",
       [](PlayerData& d) { return Ranked(*d.arenaRankData) && d.arenaRankData->arenaRobotDataList[3]->robotLevel == 4; }},
      {"the top robot's score below everyone's",
       [](PlayerData& d) { Arena(d, 10).arenaRobotDataList[0]->robotScore = 0; },
       "arenaRankData.arenaRobotDataList: place 2 at position 2 below a lower score, the ladder ranked anew by score",
       [](PlayerData& d) {
         // The places still ran 1 to 10 after the edit, so the scores alone give the fault away.
         // It is reported at position 2, the first entry with one above it to compare with. Robot
         // 1, now at score 0, sinks to index 9 and place 10.
         const auto& ladder = d.arenaRankData->arenaRobotDataList;
         // The offers are the ladder's own entries and so show the new place.
         return Ranked(*d.arenaRankData) && ladder[9]->robotID == 1 && d.arenaRankData->arenaMatchRobotIdList[0]->robotLevel == 10;
       }},
      {"a null ladder entry, leaving a hole in the places",
       [](PlayerData& d) { Arena(d, 10).arenaRobotDataList[2].reset(); },
       "arenaRankData.arenaRobotDataList[2]: a null entry, dropped\n"
       "arenaRankData.arenaRobotDataList: place 4 at position 3, the ladder ranked anew by score\n"
       "arenaRankData.arenaMatchRobotIdList[1]: robot 3 is not on the ladder, dropped",
       [](PlayerData& d) {
         // One null entry leads to three mends in turn: it is dropped, the gap it leaves has the
         // places dealt anew, and robot 3, still held by the offers, is no longer on the ladder.
         // Nine entries and the offer of robot 1 remain.
         return Ranked(*d.arenaRankData) && d.arenaRankData->arenaRobotDataList.Count() == 9 &&
                d.arenaRankData->arenaMatchRobotIdList.Count() == 1;
       }},
      {"a ladder without the player",
       [](PlayerData& d) { Arena(d, 10).arenaRobotDataList[5]->isPlayer = false; },
       "arenaRankData.arenaRobotDataList: no entry of the player's among 10, the arena set up anew at the start",
       [](PlayerData& d) { return d.arenaRankData->arenaRobotDataList.IsNull(); }},
      {"an empty ladder",
       [](PlayerData& d) { Arena(d, 0); },
       "arenaRankData.arenaRobotDataList: no entry of the player's among 0, the arena set up anew at the start",
       [](PlayerData& d) { return d.arenaRankData->arenaRobotDataList.IsNull(); }},
      {"the player offered as an opponent",
       [](PlayerData& d) {
         ArenaRankData& a = Arena(d, 10);
         // Index 5 is the player in a ladder of ten. Put between the two sound offers, it must go
         // without taking either of them along.
         a.arenaMatchRobotIdList.Insert(1, a.arenaRobotDataList[5]);
       },
       "arenaRankData.arenaMatchRobotIdList[1]: the player's own entry, dropped",
       [](PlayerData& d) { return d.arenaRankData->arenaMatchRobotIdList.Count() == 2; }},
      {"an offer the ladder lacks",
       [](PlayerData& d) { Arena(d, 10).arenaMatchRobotIdList.Add(Shared<ArenaRobotData>::Make(777, 3, 1990)); },
       "arenaRankData.arenaMatchRobotIdList[2]: robot 777 is not on the ladder, dropped",
       [](PlayerData& d) { return d.arenaRankData->arenaMatchRobotIdList.Count() == 2; }},
      {"a kept team of 100000 heroes",
       [](PlayerData& d) { Arena(d, 10).arenaRobotDataList[2]->pvpHeroIDList = NetList<int32_t>::Restore(std::vector<int32_t>(100'000, 1), 0, 0); },
       "arenaRankData.arenaRobotDataList[2].pvpHeroIDList: 100000 heroes, more than a team of 5, drawn anew at the next challenge",
       [](PlayerData& d) {
         // The team is read through the second offer, which is the ladder's third entry, so the
         // mend has to reach both lists. The list is emptied but not null.
         const NetList<int32_t>& team = d.arenaRankData->arenaMatchRobotIdList[1]->pvpHeroIDList;
         return !team.IsNull() && team.Count() == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own save, so no edit or mend carries over into the next.
    PlayerData save = MidGameSave();
    // Without this, a mend the fixture itself needed would be taken for the work of the edit. It
    // stops the test, as later results would mean nothing.
    ASSERT_TRUE(SaveCheck::Run(save).mends.empty()) << "the fixture itself is sound";
    c.edit(save);
    // The report is kept because the mends are listed by this run alone; running the check again
    // on the mended save gives none.
    const SaveCheck::Report report = SaveCheck::Run(save);
    EXPECT_TRUE(report.Usable());
    EXPECT_EQ(Mends(report), std::string(c.line) + "\n");
    EXPECT_TRUE(c.mended(save));
    EXPECT_TRUE(SaveCheck::Run(save).mends.empty()) << "a mended save needs no second mend";
  }
}

// A room holds at most its first capacity and what its advancements add:
// past that, the technology's float bonus turned the capacity negative.
TEST_F(SaveCheckTest, ARoomsWoodCapacityStaysWithinItsStages) {
  // Room 1 starts at 400, the base for the limit of 545 below.
  WriteSheet("StoreBasicInfo", R"([{"ID":1,"MaxServiceDesks":6,"WarehouseCapacity":400},)"
                               R"({"ID":2,"MaxServiceDesks":6,"WarehouseCapacity":500},)"
                               R"({"ID":3,"MaxServiceDesks":6,"WarehouseCapacity":500},)"
                               R"({"ID":4,"MaxServiceDesks":6,"WarehouseCapacity":500},)"
                               R"({"ID":5,"MaxServiceDesks":6,"WarehouseCapacity":500}])");
  // Room 1's run has eleven rows: only the ten advancements count.
  std::string stages = R"([{"ID":2,"AddWarehouseCapacity":5000})";
  // Adds 10, 11 and so on to 20 for room 1. The first ten make 145, and 400 + 145 = 545; counting
  // the eleventh would give 565.
  for (int i = 0; i < 11; ++i) stages += R"(,{"ID":1,"AddWarehouseCapacity":)" + std::to_string(10 + i) + "}";
  WriteSheet("StageUp", stages + "]");
  struct Case {
    int32_t saved;
    // Null means that no mend is expected.
    const char* line;
    int32_t kept;
  } const cases[] = {
      {545, nullptr, 545},  // 400 + 10 + 11 + ... + 19
      {546, "chapterData[1].shopRoomSaveList[0].maxVolume_wood: 546 is outside 0..545, set to 545", 545},
      {INT_MAX, "chapterData[1].shopRoomSaveList[0].maxVolume_wood: 2147483647 is outside 0..545, set to 545", 545},
      {-1, "chapterData[1].shopRoomSaveList[0].maxVolume_wood: -1 is outside 0..545, set to 0", 0},
  };
  // The saved values stand on the limit, one past it, at the top of int and just below zero.
  // Whatever lies outside goes to the nearer end of the range, so -1 becomes 0 and not the full
  // 545.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    PlayerData save = MidGameSave();
    ASSERT_TRUE(SaveCheck::Run(save).mends.empty()) << "the fixture itself is sound";
    First(save).shopRoomSaveList[0]->maxVolume_wood = c.saved;
    // A null line turns into an empty string, so the value on the limit has to pass without a
    // single mend.
    EXPECT_EQ(Mends(SaveCheck::Run(save)), c.line ? std::string(c.line) + "\n" : std::string());
    EXPECT_EQ(First(save).shopRoomSaveList[0]->maxVolume_wood, c.kept);
  }
}

// The town's clock runs at the battle's divided by the saved step: a step
// the check let through would have stopped the town while a battle ran.
TEST_F(SaveCheckTest, ASavedSpeedStepKeepsTheTownMovingDuringABattle) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(MidGameSave());
  // The allowed steps are 1 to 3, so the check brings this down to 3, the divisor expected below.
  // Left as it was, the town would get a millionth of the frame's time.
  mgr.data->battleComData->speedx2 = 1'000'000;
  SaveCheck::Run(*mgr.data);
  // The call returns a reference to the flag, which is set here by hand: no battle has to be
  // started for the clock to be divided.
  HeroicBattleMgr::BeginSceneBattle() = true;
  Frames(1);
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime() / 3);
  // The flag outlives the test, so it is cleared for those that follow. The check above is an
  // EXPECT, which lets the test run on to this line even when it fails; an ASSERT would leave the
  // flag set.
  HeroicBattleMgr::BeginSceneBattle() = false;
}

}  // namespace
}  // namespace korvel::test
