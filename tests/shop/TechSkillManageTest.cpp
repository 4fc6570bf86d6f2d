// Room prices with their revenue bonuses, combat numbers and forging rates.
#include <memory>

#include "game/save/records/ShopRoomSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/StageUp.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;

namespace {

// Sets up one owned room, number 1, with a room skill of 10 percent and a skill_1 bonus of 20
// percent. Without a manager its multiplier is therefore 1 + 0.1 + 0.2 = 1.3, the base for most
// figures below.
class TechSkillManageTest : public korvel::test::ShopTest {
 protected:
  TechSkillManageTest() {
    WriteSheet("AppConst", R"({"DoubleIncomeBonus":100,"VipAdBonusIncome":50})");
    // Room 1 is tied to character 7, so that is the hero HireManager has to add for the room to
    // have a manager.
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"CharacterID":7},{"ID":2,"CharacterID":8}])");
    WriteSheet("StoreManagerLevel", R"([{"ManagerID":7,"StarLevel":0,"ShopSkillCoef":1},
                                        {"ManagerID":7,"StarLevel":1,"ShopSkillCoef":1.5}])");
    WriteSheet("Artifact", R"([{"roomId":1,"SuccessRate":6},{"roomId":2,"SuccessRate":9}])");
    // Both rows carry the same ID, so the forging test fetches them by index.
    WriteSheet("StageUp", R"([{"ID":1,"CraftingSuccessRate":90},{"ID":1,"CraftingSuccessRate":50}])");
    Save().storeDataSave = Box<StoreDataSave>::Make();
    auto& rooms = PlayerDataMgr::Ins()->curPlayerData()->shopRoomSaveList;
    rooms = NetList<Box<ShopRoomSave>>::New();
    rooms.Add(Box<ShopRoomSave>::Make(1));
    room = rooms[0].get();
    room->revenues_skill = 10;
    // Written straight into the shared bonus table, without InitSkillBonus, which would rebuild
    // the table and drop this entry.
    TechSkillEff::skillEffList()[TechSkillType::skill_1] = 20;
  }
  // Takes the skill in percent; the star level selects the coefficient from StoreManagerLevel, 1
  // at star 0 and 1.5 at star 1. The dictionary is made on first use, as it may still be null.
  void HireManager(float roomSkillValue, int star) {
    auto& heroes = Save().HeroicRoleSaveDic;
    if (heroes.IsNull()) heroes = NetDictionary<int32_t, Box<HeroicRoleSave>>::New();
    auto hero = Box<HeroicRoleSave>::Make();
    hero->id = 7;
    hero->starLv = star;
    hero->roomSkillValue = roomSkillValue;
    heroes.Set(7, hero);
  }
  // Call HireManager first: the result of Find is dereferenced unchecked.
  HeroicRoleSave& Manager() { return *Save().HeroicRoleSaveDic.Find(7)->get(); }
  // The null record makes the calculation look up the owned room itself. Full and Screen differ in
  // which bonuses they count.
  static BigInt Full(const BigInt& price) { return TechSkillManage::GetShopRoomRevenue_AllBuff(1, price, nullptr); }
  static BigInt Screen(const BigInt& price) { return TechSkillManage::GetShopRommRevenue_Price(1, price, nullptr); }
  ShopRoomSave* room = nullptr;
};

// Bonuses are summed, not multiplied together: double income adds 1.0 and the monthly card 0.5, so
// 1.3 becomes 2.3 and then 2.8. Multiplying them in would give 3900 instead of 2800.
TEST_F(TechSkillManageTest, TheFullMultiplierAddsEveryBonus) {
  // No manager: 0.1 + 0 + 1.2.
  EXPECT_EQ(Full(1000), 1300);
  Save().storeDataSave->DoubleIncome_DownTime = 5;
  EXPECT_EQ(Full(1000), 2300);
  Save().storeDataSave->monthlyCard = true;
  EXPECT_EQ(Full(1000), 2800);
  Save().storeDataSave->DoubleIncome_DownTime = 0;
  Save().storeDataSave->monthlyCard = false;
  // The scene monsters' buff counts in whole percent.
  auto& monsters = PlayerDataMgr::Ins()->curPlayerData()->sceneMonsterSave;
  monsters = Box<SceneMonsterSave>::Make();
  monsters->sceneMonsterStatBuff = Box<sceneMonsterStatBuff>::Make();
  monsters->sceneMonsterStatBuff->probat = 20.9f;
  // 20.9 is cut to 20 percent, so the multiplier is 1.3 + 0.2 = 1.5.
  EXPECT_EQ(Full(1000), 1500);
  monsters->sceneMonsterStatBuff = nullptr;
  // The record given, or the owned room, or the room's own income.
  room->curIncome = 50;
  // With no price given, the room's own income is used: 50 x 1.3 = 65.
  EXPECT_EQ(TechSkillManage::GetShopRoomRevenue_AllBuff(1), 65);
  ShopRoomSave other(1);
  other.revenues_skill = 30;
  // The record passed in wins over the owned room: 0.3 + 1.2 = 1.5, where the owned room's skill
  // would give 1300.
  EXPECT_EQ(TechSkillManage::GetShopRoomRevenue_AllBuff(1, 1000, &other), 1500);
}

TEST_F(TechSkillManageTest, AManagerReplacesTheRoomSkillOnlyInTheFullMultiplier) {
  HireManager(20, 1);  // 20 x 0.01 x 1.5 = 0.3
  // The manager's 0.3 takes the place of the room skill's 0.1, giving 0.3 + 1.2. The screen price
  // below keeps both.
  EXPECT_EQ(Full(1000), 1500);
  EXPECT_EQ(Screen(1000), 1600);  // 0.3 + 0.2 + 1 + 0.1
  Manager().starLv = 0;
  // At star 0 the coefficient is 1, so the manager term is 0.2 and the sum 1.4.
  EXPECT_EQ(Full(1000), 1400);
  // Without a manager the screen leaves out the manager term only.
  Save().HeroicRoleSaveDic.Remove(7);
  EXPECT_EQ(Screen(1000), 1300);
  // Neither double income nor the monthly card reach the screen.
  Save().storeDataSave->DoubleIncome_DownTime = 5;
  Save().storeDataSave->monthlyCard = true;
  EXPECT_EQ(Screen(1000), 1300);
  room->curIncome = 10;
  // Double income and the card are still on here, so 13 shows that this call uses the screen
  // multiplier, 1.3; the full one, 2.8, would give 28.
  EXPECT_EQ(TechSkillManage::GetShopRoomRevenue(1), 13);
}

TEST_F(TechSkillManageTest, TheMultiplierCountsInWholeThousandths) {
  room->revenues_skill = 0;
  TechSkillEff::skillEffList()[TechSkillType::skill_1] = 23.456f;  // 1.23456
  // 1.23456 is cut to 1234 thousandths before multiplying, so 100000 gives 123400 and not 123456.
  EXPECT_EQ(Full(100000), 123400);
  // Thirty digits are beyond 64-bit integers and the exact range of a double, so the product must
  // stay in BigInt. The price times 1234 ends in 260, and dividing by 1000 drops that remainder.
  EXPECT_EQ(Full(BigInt("123456789012345678901234567890")), BigInt("152345677641234567764123456776"));
}

TEST_F(TechSkillManageTest, ARoomNotOwnedLeavesThePriceAndIsLogged) {
  EXPECT_EQ(TechSkillManage::GetShopRoomRevenue_AllBuff(2, 1000, nullptr), 1000);
  EXPECT_EQ(TechSkillManage::GetShopRommRevenue_Price(2, 1000, nullptr), 1000);
  EXPECT_EQ(TechSkillManage::GetShopRoomRevenue(5), 0);
  EXPECT_EQ(TechSkillManage::GetRoomCombat(5), 0);
  // Each of the two price calls for room 2 logs once. The calls for room 5 do not count here,
  // because the message names the room.
  EXPECT_EQ(log_.Count("未拥有房间：2"), 2);
}

// The rate is the stage's base plus room skill, skill_5, manager and artifact, limited to 100 and
// rounded to two decimals.
TEST_F(TechSkillManageTest, ForgingRatesCapAtAHundredAndRoundHalfToEven) {
  const StageUp_PropertyBase& high = StageUp_DataGetter::GetDataByIndex(0);  // 90
  const StageUp_PropertyBase& low = StageUp_DataGetter::GetDataByIndex(1);   // 50
  room->ForgingSucRate_skill = 10;
  TechSkillEff::skillEffList()[TechSkillType::skill_5] = 4.5f;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(high), 100);  // 104.5
  room->ForgingSucRate_skill = 0;
  TechSkillEff::skillEffList()[TechSkillType::skill_5] = 7.125f;
  // 57.125 is an exact tie in binary, so it goes to the even digit, 57.12; rounding half up would
  // give 57.13.
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(low), 57.12f);
  TechSkillEff::skillEffList()[TechSkillType::skill_5] = 7.135f;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(low), 57.14f);

  // The room set's room gives its current stage.
  auto* site = engine::GameObject::Create("Room")->AddComponent<Area_Store>();
  // The overload taking a room number finds its base rate through this room object, so the stage
  // must be set and the object listed in Area_Store_Mgr.
  site->roomStage_proper = &low;
  Area_Store_Mgr::Ins()->room = {site};
  TechSkillEff::skillEffList()[TechSkillType::skill_5] = 0;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(1), 50);

  // The manager's forge skill and the artifact (room skill 5) add to it.
  HireManager(0, 1);
  Manager().roomSkillValue_Forge = 4;  // x 1.5
  // Index 4 holds room skill 5; at level 1 it brings in the artifact's rate of 6 for room 1.
  // Together with the manager's 4 x 1.5 = 6 that makes 50 + 12 = 62.
  room->skillLv[4] = 1;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(1), 62);
  float prob = 0;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(1, prob), 12);
  EXPECT_FLOAT_EQ(prob, 12);
  Manager().roomSkillValue_Forge = 70;
  EXPECT_FLOAT_EQ(TechSkillManage::GetRoomForgetRote(1, prob), 100);
  // 70 x 1.5 + 6 = 111: the out parameter keeps the uncapped bonus, while the returned value stops
  // at 100.
  EXPECT_FLOAT_EQ(prob, 111);
}

TEST_F(TechSkillManageTest, CombatIsTheRoomsTruncatedPower) {
  room->curCombatNum = 41.9f;
  // Rounding would give 42.
  EXPECT_EQ(TechSkillManage::GetRoomCombat(1), 41);
}

// Technology 1001 has a value of 5 in its level 0 row, yet it must count as 0. Technology 1002 at
// level 1 takes 8 from its level 1 row, not the 3 from level 0.
TEST_F(TechSkillManageTest, ATechnologyAtLevelZeroGivesNoBonus) {
  WriteSheet("TechUI", R"([{"ID":1001},{"ID":1002}])");
  WriteSheet("TechConfig", R"([{"ID":1001,"lv":0,"SkillTepy":6,"SkillEffValue":5},
                               {"ID":1002,"lv":0,"SkillTepy":7,"SkillEffValue":3},
                               {"ID":1002,"lv":1,"SkillTepy":7,"SkillEffValue":8}])");
  Save().techSkillSave = Box<TechSkillSave>::Make();
  Save().techSkillSave->skillList = NetDictionary<int32_t, int32_t>::New();
  Save().techSkillSave->skillList.Set(1001, 0);
  Save().techSkillSave->skillList.Set(1002, 1);
  TechSkillManage::InitSkillBonus();
  // Checks the key itself, because GetSkillBonusCount returns 0 for a missing entry as well as for
  // a zero one.
  EXPECT_EQ(TechSkillEff::skillEffList().count(TechSkillType::skill_6), 1u);
  EXPECT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_6), 0);
  EXPECT_FLOAT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_7), 8);
  EXPECT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1), 0);  // rebuilt without it
}

TEST_F(TechSkillManageTest, TheBonusTableKeepsEveryTypeARowCanName) {
  // The table's own types and numbers a row may name beyond them.
  auto& bonuses = TechSkillEff::skillEffList();
  // 15 and 16 are neighbours on purpose: the pass for 15 expects 16 to read 0, and the erase at
  // the end of each pass keeps entries from reaching the next.
  for (int32_t raw : {2, 13, 15, 16, 99, -3}) {
    const auto type = static_cast<TechSkillType>(raw);
    SCOPED_TRACE(raw);
    EXPECT_EQ(bonuses.count(type), 0u);
    EXPECT_EQ(TechSkillManage::GetSkillBonusCount(type), 0);
    const uint64_t before = bonuses.changes();
    // An integer plus 2.5 is never 0, so the stored value cannot be confused with the 0 of a
    // missing entry.
    bonuses[type] = 2.5f + static_cast<float>(raw);
    EXPECT_GT(bonuses.changes(), before);
    EXPECT_EQ(bonuses.count(type), 1u);
    EXPECT_EQ(TechSkillManage::GetSkillBonusCount(type), 2.5f + static_cast<float>(raw));
    EXPECT_EQ(TechSkillManage::GetSkillBonusCount(static_cast<TechSkillType>(raw + 1)), 0) << "its neighbour";
    EXPECT_EQ(bonuses.erase(type), 1u);
    EXPECT_EQ(bonuses.erase(type), 0u);
    EXPECT_EQ(bonuses.count(type), 0u);
    EXPECT_EQ(TechSkillManage::GetSkillBonusCount(type), 0);
  }
  bonuses[static_cast<TechSkillType>(99)] = 1;
  // Must drop both kinds of entry: the one outside the usual range and skill_1 from the fixture.
  bonuses.clear();
  EXPECT_EQ(bonuses.count(static_cast<TechSkillType>(99)), 0u);
  EXPECT_EQ(bonuses.count(TechSkillType::skill_1), 0u);
  EXPECT_EQ(TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1), 0);
}

}  // namespace
