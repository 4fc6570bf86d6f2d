// The facade's calls that read the saved game and the manager tables.
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/HeroicRoleSave.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

// Gives each test a save built afresh by Init and one manager with ID 1, whose level rows run from
// star 0 to the MaxRank of 3. Replacing the PlayerData drops whatever an earlier test left in the
// manager.
class FacadeSaveTest : public korvel::test::SheetTest {
 protected:
  FacadeSaveTest() {
    WriteSheet("StoreManager", R"([{"HeroID":1,"RankUpLv":10,"MaxRank":3,"BaseHP":100,"BaseAtk":40,"BaseDef":10,"BasePower":10}])");
    WriteSheet("StoreManagerLevel", R"([
      {"ManagerID":1,"StarLevel":0,"PowerPerLv":2,"AttrPerLv":[3,2,1],"MaxSkill1":1,"SoldierLimit":2},
      {"ManagerID":1,"StarLevel":1,"PowerPerLv":3,"AttrPerLv":[3,2,1],"MaxSkill1":1,"SoldierLimit":3},
      {"ManagerID":1,"StarLevel":2,"PowerPerLv":3,"AttrPerLv":[3,2,1],"MaxSkill1":1,"MaxSkill2":2,"SoldierLimit":4},
      {"ManagerID":1,"StarLevel":3,"PowerPerLv":3,"AttrPerLv":[3,2,1],"MaxSkill1":1,"MaxSkill2":2,"MaxSkill3":1,"SoldierLimit":5}])");
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.data = std::make_unique<PlayerData>();
    mgr.data->Init();
  }
};

TEST_F(FacadeSaveTest, TheMaximumHeroRecordIsMadeOnceAtTheTopOfItsGrowth) {
  HeroicRoleSave& top = FunctionMerge::GetMaxRoleSave(1);
  // The star level comes from MaxRank 3, and the level works out as 10 × (3 + 1) = 40. The skills
  // are all 5 although the rows above list maxima of 1 and 2, so they are not taken from the
  // sheet.
  EXPECT_EQ(top.starLv, 3);
  EXPECT_EQ(top.Level, 40);  // RankUpLv × (MaxRank + 1)
  ASSERT_EQ(top.skillLv.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(top.skillLv[i], 5);
  // A copy by value, because GetMaxRoleSave returns a reference to one shared record. Comparing
  // again with top would compare the record with itself and miss a change made by the second call.
  const HeroicRoleSave copy = top;
  HeroicRoleSave& again = FunctionMerge::GetMaxRoleSave(1);
  EXPECT_EQ(&again, &top);
  EXPECT_EQ(again, copy);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroicRoleSave(1), nullptr);  // never part of the save
}

TEST_F(FacadeSaveTest, GoldChecksDriveAControlsVisibility) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const BigInt gold = mgr.GetGold(-1);
  auto* button = engine::GameObject::Create("UpgradeBtn");
  // One more than the player owns hides the button; exactly the owned amount shows it, so the
  // limit is inclusive.
  FunctionMerge::CheckGold(button, gold + 1);
  EXPECT_FALSE(button->activeSelf());
  FunctionMerge::CheckGold(button, gold);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(mgr.GetGold(-1), gold);  // only looked at
  // The optional third argument is a second requirement, checked against GetBuildingVlue and also
  // inclusive. The gold suffices here, so the button is hidden by the building value alone.
  FunctionMerge::CheckGold(button, gold, mgr.GetBuildingVlue(-1) + 1);
  EXPECT_FALSE(button->activeSelf());
  FunctionMerge::CheckGold(button, gold, mgr.GetBuildingVlue(-1));
  EXPECT_TRUE(button->activeSelf());
}

}  // namespace
