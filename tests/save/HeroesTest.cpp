// Heroes, soldier cards and the power totals.
#include <gtest/gtest.h>

#include "engine/templates/Template.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/GetHeroicRoleData.h"
#include "game/screens/UnlockSoldierPanel.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/bot/AiMove_ShopManager.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Checks how owned heroes and soldier cards grow and how the power totals are summed, against
// small content sheets whose numbers can be worked out by hand. The fixture writes the sheets in
// its constructor; the tests then start a new game and drive PlayerDataMgr, or call its static id
// functions directly. Results are read back from the save records, GetHeroicRoleData and the
// recorded events. Some tests write straight into a hero's record first, so their expected sums
// rest on both the sheet rows and those values.
class HeroesTest : public korvel::test::SaveAccessorTest {
 protected:
  HeroesTest() {
    WriteSheet("AppConst", R"({"HeroRarityCoefficient": [1, 2, 3], "ArenaFloorsUnlocked": 1, "ArenaUnlockHeroCount": 1})");
    std::string managers = "[";
    // Seven heroes alike but for their id and room: hero 1 has room 1 as its ShopID1, the others
    // have 0 and so no room to manage.
    for (int id = 1; id <= 7; ++id)
      managers += std::string(id > 1 ? "," : "") + R"({"HeroID":)" + std::to_string(id) +
                  R"(,"PrefabName":"Hero_)" + std::to_string(id) +
                  R"(","ShopID1":)" + (id == 1 ? "1" : "0") + R"(,"ShopID2":0,"Rarity":1,"RankUpLv":10,"MaxRank":3,
                     "BaseHP":100,"BaseAtk":40,"BaseDef":10,"BasePower":10,"ShopSkillVal":5})";
    WriteSheet("StoreManager", managers + "]");
    // Rows exist for hero 1 alone, one per star rank from 0 to 3. They differ on purpose in
    // PowerPerLv, PowerCoeff and SoldierLimit, so a value taken from the wrong rank's row shows up
    // in the sums.
    WriteSheet("StoreManagerLevel", R"([
      {"ManagerID":1,"StarLevel":0,"PowerPerLv":2,"PowerCoeff":1,"AttrPerLv":[3,2,1],"valueCoeff":[1,1.5,2],"MaxSkill1":1,"SoldierLimit":2,
       "ShopSkillBonus":0.125,"ShopPowerBonus":0.3},
      {"ManagerID":1,"StarLevel":1,"PowerPerLv":3,"PowerCoeff":1.5,"AttrPerLv":[3,2,1],"valueCoeff":[1,1,1],"MaxSkill1":1,"SoldierLimit":3},
      {"ManagerID":1,"StarLevel":2,"PowerPerLv":3,"PowerCoeff":2,"AttrPerLv":[3,2,1],"valueCoeff":[1,1,1],"MaxSkill1":1,"MaxSkill2":2,"SoldierLimit":4},
      {"ManagerID":1,"StarLevel":3,"PowerPerLv":3,"PowerCoeff":2.5,"AttrPerLv":[3,2,1],"valueCoeff":[1,1,1],"MaxSkill1":1,"MaxSkill2":2,"MaxSkill3":1,"SoldierLimit":5}])");
    WriteSheet("StoreManagerSkillUpInfo", R"([{"id":1,"SkillPowerAdd":[4,8]},{"id":1,"SkillPowerAdd":[6]},{"id":1,"SkillPowerAdd":[1]}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"DailyIncome":"100"}])");
  }
  // Gives the stored record itself, not a copy: a field set through it is what the manager and
  // GetHeroicRoleData read next. The hero has to be added first.
  HeroicRoleSave& Hero(int id) { return *PlayerDataMgr::Ins()->GetHeroicRoleSave(id); }
};

TEST_F(HeroesTest, ANewHeroTakesOnePieceAndManagesItsRoom) {
  PlayerDataMgr& mgr = NewGame();
  mgr.UnlockRoom(1);
  GameComponents::RegisterAll();
  auto& pools = PoolMgr::Ins()->poolItemDic;
  pools["AIManager_Basic"].prefab = engine::Template::Decode(
      "AIManager_Basic", R"({"name": "AIManager_Basic", "components": [{"type": "AiMove_ShopManager"}]})", nullptr);
  pools["Hero_1"].prefab = engine::Template::Decode("Hero_1", R"({"name": "Hero_1"})", nullptr);
  auto* rooms = Area_Store_Mgr::Ins();
  auto* site = engine::GameObject::Create("Room0")->AddComponent<Area_Store>();
  // The scene room must carry the save of room 1 before the hero is added, because adding the hero
  // is what puts the manager into it.
  site->shopRoomSave = mgr.GetShopRoom_ID(1);
  rooms->room.emplace_back(site);

  mgr.AddHeroicRoleSave(1, 1);
  EXPECT_EQ(mgr.GetHeroPieces(1), 0);
  EXPECT_EQ(mgr.GetShopRoom_ID(1)->shopManager, 1);
  ASSERT_TRUE(site->aiBase_Role) << "the manager strolls in its room";
  EXPECT_EQ(site->aiBase_Role->roomId, 1);
  ArenaRankData& arena = *mgr.data->arenaRankData;
  EXPECT_TRUE(arena.ArenaRankActive) << "a room and a hero unlock the arena";
  // Cleared by hand so that the next call would be caught if it ran the unlocking steps again for
  // a hero already owned.
  arena.ArenaRankActive = false;
  mgr.AddHeroicRoleSave(1, 5);
  EXPECT_EQ(mgr.GetHeroPieces(1), 5);
  EXPECT_FALSE(arena.ArenaRankActive) << "more pieces of an owned hero change nothing else";
  EXPECT_EQ(pools["AIManager_Basic"].spwanedList.size(), 1u);

  // The new hero itself costs one piece: 3 given leaves 2, just as 1 given to hero 1 left 0.
  mgr.AddHeroicRoleSave(2, 3);
  EXPECT_EQ(mgr.GetHeroPieces(2), 2) << "a hero without a room";
  // A check that fails spends nothing, which is why the same 2 pieces still satisfy the next call.
  // That one succeeds and, with true as its last argument, takes them.
  EXPECT_FALSE(mgr.CheckHeroPieces(2, 3, true));
  EXPECT_TRUE(mgr.CheckHeroPieces(2, 2, true));
  EXPECT_EQ(mgr.GetHeroPieces(2), 0);
  EXPECT_FALSE(mgr.CheckHeroPieces(9, 0, false)) << "a hero not owned";
  // Setting pieces for a hero that is not owned leaves no count behind.
  mgr.SetHeroPieces(9, 4, false);
  EXPECT_EQ(mgr.GetHeroPieces(9), 0);
}

TEST_F(HeroesTest, LevelsStopAtTheCapOfTheStarRank) {
  PlayerDataMgr& mgr = NewGame();
  mgr.AddHeroicRoleSave(1, 1);
  HeroicRoleSave& hero = Hero(1);
  const float power = hero._ProwerBase;
  // Nine of the twelve calls take the hero from level 1 to RankUpLv 10; the last three must change
  // nothing, or the sums below would be too high.
  for (int i = 0; i < 12; ++i) mgr.UpHeroicRoleLevel(1);
  EXPECT_EQ(hero.Level, 10);
  EXPECT_FLOAT_EQ(hero._ProwerBase, power + 9 * 2);
  // AttrPerLv is {3,2,1}: health grows by its first number and defence by its third, once per
  // level gained.
  EXPECT_EQ(hero.baseHp, 100 + 9 * 3);
  EXPECT_EQ(hero.baseDef, 10 + 9);
  // Starting from ShopSkillVal 5 the value goes 5.125 to 5.12, then 5.245 to 5.24, and so on to
  // 6.08 after nine steps. Rounding once at the end would start from 6.125 and give 6.12.
  EXPECT_FLOAT_EQ(hero.roomSkillValue, 6.08f) << "each step of 0.125 kept to two decimals, halves to even";
  EXPECT_FLOAT_EQ(hero.roomSkillValue_Forge, 2.7f);
  mgr.UpHeroicRoleStar(1);
  mgr.UpHeroicRoleLevel(1);
  EXPECT_EQ(hero.Level, 11);
  EXPECT_FLOAT_EQ(hero._ProwerBase, power + 18 + 3) << "level 11 takes the star 1 row";
}

TEST_F(HeroesTest, StarsUnlockSkillsSendEveryThirdAndStopAtTheMaximum) {
  PlayerDataMgr& mgr = NewGame();
  mgr.AddHeroicRoleSave(1, 1);
  HeroicRoleSave& hero = Hero(1);
  EXPECT_EQ(hero.skillLv, (NetArray<int32_t>{1, 0, 0}));
  mgr.UpHeroicRoleStar(1);
  mgr.UpHeroicRoleStar(1);
  // The event is due at the third star, so two stars must send none.
  EXPECT_TRUE(events_.empty());
  // MaxSkill2 first appears in the star 2 row, which is what opens the second skill here; the
  // third waits for star 3.
  EXPECT_EQ(hero.skillLv, (NetArray<int32_t>{1, 1, 0}));
  EXPECT_EQ(hero.soldierNum, 3) << "the limit of the rank below";
  mgr.UpHeroicRoleStar(1);
  EXPECT_EQ(events_, (std::vector<Event>{{"other_hero", "hero_star", "hero_1_1"}}));
  EXPECT_EQ(hero.skillLv, (NetArray<int32_t>{1, 1, 1}));
  // Closed again by hand so that a fourth star, refused by MaxRank 3, would betray itself by
  // reopening the skill.
  hero.skillLv[2] = 0;
  mgr.UpHeroicRoleStar(1);
  EXPECT_EQ(hero.starLv, 3) << "MaxRank";
  EXPECT_EQ(hero.skillLv, (NetArray<int32_t>{1, 1, 0})) << "no skill at the maximum";
}

TEST_F(HeroesTest, PowerScalesWithRarityAndAddsTheSkills) {
  PlayerDataMgr& mgr = NewGame();
  mgr.AddHeroicRoleSave(1, 1);
  HeroicRoleSave& hero = Hero(1);
  hero._ProwerBase = 41;
  hero.skillLv = {2, 1, 0};
  // Skill level n takes the nth number of its SkillPowerAdd row: level 2 of the first skill gives
  // 8, level 1 of the second gives 6, and level 0 of the third adds nothing.
  EXPECT_EQ(GetHeroicRoleData::GetPrower(1), 41 + 8 + 6);
  EXPECT_EQ(GetHeroicRoleData::GetPrower_out(&hero), 55);
  // The next rank's PowerCoeff 1.5 applies to the base alone: 61.5 is cut to 61, and the 14 from
  // the skills is added unscaled, making 75.
  EXPECT_EQ(mgr.GetCombatVlue_Next(1), static_cast<int>(41 * 1.5f) + 14);
  EXPECT_EQ(GetHeroicRoleData::GetAtk(1), 60) << "40 x 1.5";
  EXPECT_EQ(GetHeroicRoleData::GetDef(1), 20);
  EXPECT_EQ(GetHeroicRoleData::GetHp(5), 0) << "a hero not owned";
  EXPECT_EQ(mgr.GetCombatVlue(5), 0);
}

TEST_F(HeroesTest, TheTopFivePowersAndTheTeams) {
  PlayerDataMgr& mgr = NewGame();
  const int powers[] = {10, 70, 30, 50, 20, 60, 40};
  for (int id = 1; id <= 7; ++id) {
    mgr.AddHeroicRoleSave(id, 1);
    Hero(id)._ProwerBase = static_cast<float>(powers[id - 1]);
    // Hero 1 starts with its first skill open, which would add 4 to the totals; with skills at 0
    // the sums are the bare base powers.
    Hero(id).skillLv = {0, 0, 0};
  }
  // 70 + 60 + 50 + 40 + 30; the 20 and the 10 drop out and only count in the full total.
  EXPECT_EQ(mgr.GetTop5FightPower(), 250);
  EXPECT_EQ(mgr.GetTotalFightPower(), 280);
  EXPECT_EQ(mgr.GetArenaTeamPower(), 0) << "five empty places";
  // Places holding 0 are empty and hero 9 is not owned, so just heroes 2 and 4 count: 70 + 50.
  mgr.data->battleComData->myHeroicId_room = {2, 0, 4, 0, 9};
  EXPECT_EQ(mgr.GetRoomBossPower(), 120);
}

TEST_F(HeroesTest, TheFirstCardIsAnnouncedAndTheFourthAsksForAReview) {
  PlayerDataMgr& mgr = NewGame();
  // The list is reached through a static function and may hold ids from an earlier test; the
  // announcement depends on it being empty.
  SceneChapterCol::unlockCardId().clear();
  mgr.AddSodilerSave(3);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<UnlockSoldierPanel>());
  FunctionMerge::HideUI<UnlockSoldierPanel>();
  // A card already owned adds no second entry, neither to the unlock list nor to the final count
  // of 5.
  mgr.AddSodilerSave(3);
  mgr.AddSodilerSave(4);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<UnlockSoldierPanel>()) << "only when the list starts";
  EXPECT_EQ(SceneChapterCol::unlockCardId(), (std::vector<int32_t>{3, 4}));
  mgr.AddSodilerSave(5);
  EXPECT_EQ(mgr.data->playerInappReviewData->cancleTime, 0);
  mgr.AddSodilerSave(6);
  EXPECT_EQ(mgr.data->playerInappReviewData->cancleTime, 1) << "the review screen opened";
  mgr.AddSodilerSave(7);
  EXPECT_EQ(mgr.data->playerInappReviewData->cancleTime, 1);
  EXPECT_EQ(mgr.GetAllSodilerSave().Count(), 5);
}

TEST_F(HeroesTest, ArenaIdsComeFromTheirRanges) {
  WriteSheet("TacticalDossier", R"([{"ID":1,"HeadIcon":501},{"ID":2,"HeadIcon":502}])");
  // The ids are drawn at random, so the ranges are tried over fifty draws. Hero ids run over the
  // seven StoreManager rows and icons over the two HeadIcon values above.
  for (int i = 0; i < 50; ++i) {
    const int hero = PlayerDataMgr::GetHeroID();
    EXPECT_GE(hero, 1);
    EXPECT_LE(hero, 7);
    const int icon = PlayerDataMgr::GetSoldierID();
    EXPECT_TRUE(icon == 501 || icon == 502);
    const int defaultIcon = PlayerDataMgr::GetDefauID();
    EXPECT_GE(defaultIcon, 1001);
    EXPECT_LE(defaultIcon, 1003);
  }
}

}  // namespace
