// The check of meaning on saves whose lists and counts would steer the
// screens wrong: each edit is mended in place with its line.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/time/Time.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/save/check/SaveCheck.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/support/SaveFixtures.h"
#include "tests/tables/SheetTest.h"

namespace korvel::test {

using namespace Korvel;

namespace {

class SaveCheckTest : public SheetTest {};

ChapterData& First(PlayerData& d) { return **d.chapterData.Find(1); }

std::string Mends(const SaveCheck::Report& r) {
  std::string all;
  for (const std::string& line : r.mends) all += line + "\n";
  return all;
}

TEST_F(SaveCheckTest, ListsAndCountsTheScreensFollowAreMended) {
  WriteSheet("TechUI", R"([{"ID":1001,"MaxLevel":10},{"ID":1002,"MaxLevel":10}])");
  WriteSheet("AppConst", R"({"AdCustomerCount": [3, 20]})");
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
         reviews = NetList<Box<AppraiseSave>>::New();
         for (int i = 0; i < 20'000; ++i) reviews.Add(Box<AppraiseSave>::Make(i, 1, 0, 1));
       },
       "chapterData[1].AppraiseSaveList: 19950 reviews past the newest 50, the oldest dropped",
       [](PlayerData& d) {
         const auto& reviews = First(d).AppraiseSaveList;
         return reviews.Count() == 50 && reviews[0]->id == 19'950 && reviews[49]->id == 19'999;
       }},
      {"an extra-customers offer of two thousand million",
       [](PlayerData& d) {
         auto& offers = First(d).eventAdSave_right;
         auto offer = Box<AdsSave_Right>::Make();
         offer->surplusConsumersCount = INT_MAX;
         offers.Set(AdsEventType_Right::T_AddCustomer, std::move(offer));
       },
       "chapterData[1].eventAdSave_right[1].surplusConsumersCount: 2147483647 is outside 0..20, set to 20",
       [](PlayerData& d) { return (*First(d).eventAdSave_right.Find(AdsEventType_Right::T_AddCustomer))->surplusConsumersCount == 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData save = MidGameSave();
    ASSERT_TRUE(SaveCheck::Run(save).mends.empty()) << "the fixture itself is sound";
    c.edit(save);
    const SaveCheck::Report report = SaveCheck::Run(save);
    EXPECT_TRUE(report.Usable());
    EXPECT_EQ(Mends(report), std::string(c.line) + "\n");
    EXPECT_TRUE(c.mended(save));
    EXPECT_TRUE(SaveCheck::Run(save).mends.empty()) << "a mended save needs no second mend";
  }
}

// The town's clock runs at the battle's divided by the saved step: a step
// the check let through would have stopped the town while a battle ran.
TEST_F(SaveCheckTest, ASavedSpeedStepKeepsTheTownMovingDuringABattle) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(MidGameSave());
  mgr.data->battleComData->speedx2 = 1'000'000;
  SaveCheck::Run(*mgr.data);
  HeroicBattleMgr::BeginSceneBattle() = true;
  Frames(1);
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime() / 3);
  HeroicBattleMgr::BeginSceneBattle() = false;
}

}  // namespace
}  // namespace korvel::test
