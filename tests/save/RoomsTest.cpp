// Rooms, crews, customer flow and revenue in the save.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Plays small pieces of a shop through PlayerDataMgr and compares the saved rooms, crews and
// reviews with figures worked out from the sheets the constructor writes. Those sheets come first
// because the tables load on first use; NewGame or GameWithRoom then puts a fresh save in the
// manager, and Reviews fills its review list. Tests hold references into that live save, so a
// manager call shows through them at once, and a value needed for comparison is copied out
// beforehand. A changed sheet therefore changes the expected numbers.
class RoomsTest : public korvel::test::SaveAccessorTest {
 protected:
  RoomsTest() {
    WriteSheet("AppConst", R"({"ShopIncomeMultiplier": 1, "ShopIncomeMultiplier2": 0})");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"PromotionValue":7,"ShelfModelLv":[1,5,12],"DailyIncome":"100","BasePower":20,
                                      "WarehouseCapacity":20},{"ID":2,"DailyIncome":"100"}])");
    // Rows with the same ID form a run of stages in sheet order. AttributeType holds pairs of
    // attribute and factor: [1,0.5,3,2] is attribute 1 at 0.5 and attribute 3 at 2.
    WriteSheet("StageUp", R"([{"ID":1,"PowerGainUpgrade":1.5,"PowerGainAdvance":10,"AttributeType":[1,0.5,3,2],
                                "IncomeUpgrade":"10","IncomeAdvance":"100","AddWarehouseCapacity":5,"UpgradeExpense":"50"},
                               {"ID":1,"PowerGainUpgrade":2,"PowerGainAdvance":20,"AttributeType":[2,1],
                                "IncomeUpgrade":"20","IncomeAdvance":"200","AddWarehouseCapacity":6,"UpgradeExpense":"70"}])");
    WriteSheet("WaiterBase", R"([{"ID":1,"BuyTime":3,"upReduceTime":0.25,"BasicCost":"100","IncreaseCost":"30"},
                                  {"ID":1,"BuyTime":4,"upReduceTime":0.1,"BasicCost":"200","IncreaseCost":"40"},
                                  {"ID":1,"BuyTime":5,"upReduceTime":0.1,"BasicCost":"300","IncreaseCost":"50"}])");
    WriteSheet("CustomerCome", R"([{"Lv":1,"Come":10},{"Lv":2,"Come":12}])");
    WriteSheet("CustomerComeAds", R"([{"AdsButton":1,"Time":120,"ComeEffect":50}])");
    WriteSheet("ForgeTime", R"([{"ID":1,"BaseExpense":"1000","GrowthCost":"100","GrowthCoefficient":0.5,"CraftingDuration":5,
                                 "TimeReductionPerLv":0.15}])");
    WriteSheet("HandymanUP", R"([{"ID":1,"Stage":0,"upLvCos":"10","Proficiency":0.5,"Capacity":3},
                                 {"ID":1,"Stage":1,"upLvCos":"20","Proficiency":1,"Capacity":4}])");
    WriteSheet("skillTier4Level1", R"([{"roomId":1,"SuccessRate":5,"SellingPrice":0},{"roomId":1,"SuccessRate":0,"SellingPrice":8},
                                       {"roomId":1,"SuccessRate":1,"SellingPrice":1},{"roomId":1,"SuccessRate":1,"SellingPrice":1}])");
    WriteSheet("skillTier4Level2", R"([{"roomId":1,"SuccessRate":9,"SellingPrice":0},{"roomId":1,"SuccessRate":0,"SellingPrice":15},
                                       {"roomId":1},{"roomId":1}])");
  }
  PlayerDataMgr& GameWithRoom() {
    PlayerDataMgr& mgr = NewGame();
    mgr.UnlockRoom(1);
    return mgr;
  }
  // Adds the good reviews first, so the bad ones are the newest. It works on the manager's current
  // save, so NewGame has to come before it.
  void Reviews(int good, int total) {
    for (int i = 0; i < total; ++i) {
      AppraiseSave review;
      review.goodReview = i < good;
      PlayerDataMgr::Ins()->AddAppraiseSave(review);
    }
  }
};

TEST_F(RoomsTest, OnlyTheNextRoomUnlocks) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_EQ(mgr.GetShopRoom_ID(1), nullptr);
  mgr.UnlockRoom(2);
  EXPECT_EQ(mgr.GetAllShopRoomData()->Count(), 0) << "room 2 would stand at position 0";
  EXPECT_TRUE(log_.Contains("解锁房间2失败"));
  mgr.UnlockRoom(1);
  // A repeated unlock must add nothing: a second room 1 would take position 1, where room 2
  // belongs.
  mgr.UnlockRoom(1);
  mgr.UnlockRoom(2);
  ASSERT_EQ(mgr.GetAllShopRoomData()->Count(), 2);
  // Ids run one ahead of list positions, so ids 0 and 3 fall off either end of a list of two rooms
  // and give null.
  EXPECT_EQ(mgr.GetShopRoom_ID(2)->id, 2);
  EXPECT_EQ(mgr.GetShopRoom_ID(0), nullptr);
  EXPECT_EQ(mgr.GetShopRoom_ID(3), nullptr);
  EXPECT_EQ(mgr.GetShopRoom_ID(1, 9), nullptr) << "a chapter the save lacks";
}

TEST_F(RoomsTest, LevelTenTakesTheAdvanceOfItsStageRowAndLevelElevenTheNextUpgrade) {
  PlayerDataMgr& mgr = GameWithRoom();
  mgr.data->CurGameGuide = 6;
  auto* panel = FunctionMerge::ShowUI<StoreRoomPanel>();
  // The coin counted further down sets out from this button, so the panel is open and the button
  // set before the level-up.
  panel->UpRoom_Nbtn = panel->transform();
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1);
  // Writing the level directly skips the gains of the levels between, so income is still the
  // sheet's 100 and level 10 makes it 100 + 100 = 200.
  room.roomLevel = 9;
  const float power = room.curCombatNum;
  const int wood = room.maxVolume_wood;
  const int stars = mgr.GetBuildingVlue();
  const BigInt price = room.upRoomGold;

  mgr.UpdateShopRoomLv(1);
  EXPECT_EQ(room.roomLevel, 10);
  EXPECT_FLOAT_EQ(room.curCombatNum, power + 10);
  EXPECT_EQ(room.curIncome, 200);
  EXPECT_EQ(room.maxVolume_wood, wood + 5);
  EXPECT_EQ(mgr.GetBuildingVlue(), stars + 7) << "the room's PromotionValue";
  EXPECT_EQ(room.upRoomGold, price + 50);
  EXPECT_EQ(korvel::test::ResCoins(), 1) << "the stars' first coin leaves the level-up button";
  EXPECT_EQ(room.weap_lv, 2);
  EXPECT_EQ(room.goodsPropwer[1], static_cast<int>(room.curCombatNum));
  EXPECT_EQ(room.goodsPrice[1], 200);

  // Attribute 2 sits at index 1, and its gain is the row's PowerGainUpgrade of 2 times the factor
  // 1.
  const float hitBefore = room.combatAddinfo[1];
  mgr.UpdateShopRoomLv(1);
  EXPECT_EQ(room.roomLevel, 11);
  EXPECT_FLOAT_EQ(room.curCombatNum, power + 12);
  EXPECT_EQ(room.curIncome, 220);
  EXPECT_FLOAT_EQ(room.combatAddinfo[1], hitBefore + 2) << "attribute 2 with factor 1 of stage row 1";
  EXPECT_EQ(room.maxVolume_wood, wood + 5);
  // Both steps add to the price: 50 from the first row at level 10, then 70 from the second at
  // level 11.
  EXPECT_EQ(room.upRoomGold, price + 120);
  EXPECT_EQ(mgr.GetBuildingVlue(), stars + 7);
}

TEST_F(RoomsTest, TheGoodsLevelCountsTheShelfThresholdsReached) {
  PlayerDataMgr& mgr = GameWithRoom();
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1);
  std::vector<std::pair<int, int>> seen;
  for (int level = 2; level <= 13; ++level) {
    mgr.UpdateShopRoomLv(1);
    seen.emplace_back(level, room.weap_lv);
    EXPECT_EQ(room.forgeBedModelLv, room.weap_lv);
  }
  // The thresholds are 1, 5 and 12: level 4 has reached one of them, levels 5 to 11 two, and level
  // 12 all three.
  for (auto [level, goods] : seen) EXPECT_EQ(goods, level < 5 ? 1 : level < 12 ? 2 : 3) << level;
}

TEST_F(RoomsTest, ClerksForgeSpeedCrewsAndSkills) {
  PlayerDataMgr& mgr = GameWithRoom();
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1);
  mgr.UnlockWaiter(1, 0);
  EXPECT_EQ(room.waiterLv[0], 1);
  EXPECT_EQ(room.waiterNum, 1);
  // BasicCost 100 plus IncreaseCost 30 for each level gives 130 at level 1 and 160 at level 2. The
  // clerk's time at level 2 is 3 - 2 x 0.25 = 2.5.
  EXPECT_EQ(room.waiterUpGold[0], 130);
  mgr.UpWaiter(1, 0);
  EXPECT_EQ(room.waiterLv[0], 2);
  EXPECT_EQ(room.waiterUpGold[0], 160);
  EXPECT_FLOAT_EQ(room.waiterCd[0], 2.5f);
  mgr.UpWaiter(1, 3);  // no such slot

  mgr.UpdateShopRoomTime(1);
  EXPECT_EQ(room.forgeTimeLv, 2);
  EXPECT_EQ(room.upForgeTimeGold, 1300) << "1000 + 2 x 100 x 1.5";
  // Unlike the clerk's time, the forge's drops once at level 2, not twice: 5 - 0.15 = 4.85.
  EXPECT_FLOAT_EQ(room.curforgeTime, 4.85f);
  mgr.UpForge(1);
  EXPECT_EQ(room.forgeLv, 1);

  room.skillLv[0] = 2;
  room.skillLv[1] = 1;
  // Slot 4 must leave both results alone. Slot 0 at level 2 gives the 9 of the second sheet in
  // place of the first sheet's 5, not their sum, and slot 1 at level 1 gives 8.
  room.skillLv[4] = 2;
  mgr.CheckShopRoomSkill(room);
  EXPECT_EQ(room.ForgingSucRate_skill, 9);
  EXPECT_EQ(room.revenues_skill, 8);

  WarehouseSave& crew = *mgr.GetWarehousSave(0);
  // Level 10 reads the row of Stage 1, so the gains are 1 and 4, not the 0.5 and 3 of Stage 0. A
  // room's tenth level still takes its first row.
  crew.level = 9;
  const float proficiency = crew.Proficiency, capacity = crew.Capacity;
  mgr.WarehousUp(0);
  EXPECT_EQ(crew.level, 10);
  EXPECT_FLOAT_EQ(crew.Proficiency, proficiency + 1);
  EXPECT_FLOAT_EQ(crew.Capacity, capacity + 4) << "every tenth level adds capacity";
  mgr.UnlockWarehouseWaiter(0);
  EXPECT_EQ(crew.Num, 2);
  EXPECT_EQ(mgr.GetWarehousSave(4), nullptr);
}

TEST_F(RoomsTest, ReviewsSetTheCustomerFlowBand) {
  struct Case {
    int good, total, perMinute, bonus;
  };
  // The flow is Come 10 times the bonus in percent, with halves going up: 12.5 gives 13 and 6.5
  // gives 7. The bonus jumps between 39 of 50 (78%) and 40 of 50 (80%), and no reviews at all
  // count as 100, not as a rate of 0.
  for (Case c : {Case{0, 0, 10, 100}, Case{39, 50, 9, 90}, Case{40, 50, 13, 125}, Case{41, 50, 13, 125}, Case{1, 4, 7, 65}, Case{0, 3, 5, 50}}) {
    SCOPED_TRACE(c.good);
    PlayerDataMgr& mgr = NewGame();
    Reviews(c.good, c.total);
    EXPECT_EQ(mgr.CalculateStudentsPerMinute(), c.perMinute);
    EXPECT_EQ(mgr.CheckCalculateEfficiencyBonus(), c.bonus);
  }
  PlayerDataMgr& mgr = NewGame();
  Reviews(50, 50);
  Reviews(0, 1);
  EXPECT_EQ(mgr.GetAppraiseSaveList()->Count(), 50) << "the oldest review makes room";
  EXPECT_FLOAT_EQ(mgr.GetApplauseRate(), 49.0f / 50);
  Chapter().AppraiseSaveList = NetList<Box<AppraiseSave>>();
  // Asking for the rate is what puts a list in place of the null one, so this call has to precede
  // the check below.
  EXPECT_EQ(mgr.GetApplauseRate(), 0);
  EXPECT_FALSE(Chapter().AppraiseSaveList.IsNull());
}

TEST_F(RoomsTest, TheSpeedUpShortensTheSpawnInterval) {
  PlayerDataMgr& mgr = NewGame();
  EXPECT_FLOAT_EQ(mgr.GetGenerateAiTime(), 6.0f);
  auto* icon = engine::GameObject::Create("SpeedIcon")->AddComponent<RecruitmentSpeedSceneUI>();
  auto* rooms = Area_Store_LvMgr::Ins();
  rooms->zhonglou_Eff = engine::GameObject::Create("zhonglou");
  rooms->zhonglou_Eff->SetActive(false);
  mgr.AddSpeedEvent(1);
  // ComeEffect 50 adds half to the flow, so 60 / 10 = 6 seconds becomes 60 / 15 = 4.
  EXPECT_FLOAT_EQ(mgr.GetGenerateAiTime(), 4.0f);
  const CustomerFlowSave& flow = *mgr.GetCustomerFlowSave();
  EXPECT_EQ(flow.curAddSpeedId, 1);
  EXPECT_FLOAT_EQ(flow.downTime, 120);
  EXPECT_FLOAT_EQ(flow.downTime_max, 120);
  EXPECT_TRUE(icon->shown);
  EXPECT_FLOAT_EQ(icon->fillAmount, 1);
  EXPECT_TRUE(rooms->zhonglou_Eff->activeSelf());
  mgr.UpCustomerFlowLv();
  EXPECT_EQ(flow.lv, 2);
  // Level 2 has Come 12, and 60 / 12 = 5: the stored interval leaves the running speed-up out.
  EXPECT_FLOAT_EQ(flow.generateAiTime, 5.0f);
}

TEST_F(RoomsTest, RevenuePerMinuteOfTheClerksAndTheForge) {
  PlayerDataMgr& mgr = GameWithRoom();
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1);
  room.waiterNum = 2;
  room.waiterCd = {2.0f, 4.0f, 9.0f};
  room.forgeLv = 1;
  room.curforgeTime = 3;
  room.curIncome = 100;
  // Two clerks at 2 and 4 seconds sell together every 1 / (1/2 + 1/4) = 1.333 seconds, and the
  // forge adds 3. That makes 60 / 4.333 = 13.846 sales at 100 each, cut to 1384. The third clerk's
  // 9 is not counted, as waiterNum is 2.
  EXPECT_EQ(mgr.GetShopRoomRevenue(room), 1384);
  mgr.UnlockRoom(2);
  ShopRoomSave& second = *mgr.GetShopRoom_ID(2);
  second = room;
  // Fractions are dropped room by room: 2 x 1384 = 2768, where 2 x 1384.6 would give 2769.
  EXPECT_EQ(mgr.GetShoppingMallRevenue(), 2768);
  EXPECT_EQ(mgr.GetShoppingMallRevenue_Min(0.5f), 1384);

  struct Case {
    const char* fault;
    int waiters;
    int forgers;
    float clerkTime;
  };
  for (Case c : {Case{"no clerk", 0, 1, 2}, Case{"no forger", 1, 0, 2}, Case{"a clerk time of 0", 1, 1, 0},
                 Case{"under a thousandth of a second per sale", 1, 100000, 0.0004f}}) {
    SCOPED_TRACE(c.fault);
    room.waiterNum = c.waiters;
    room.forgeLv = c.forgers;
    room.waiterCd = {c.clerkTime, 4.0f, 9.0f};
    room.curforgeTime = 0.0001f;
    // 3 seconds over 100000 forgers is 0.00003, which with the clerk's 0.0004 makes 0.00043
    // seconds per sale.
    if (c.forgers == 100000) room.curforgeTime = 3;
    EXPECT_EQ(mgr.GetShopRoomRevenue(room), 0);
  }
  EXPECT_FALSE(log_.Contains("除0"));
  EXPECT_EQ(mgr.GetShopAllCombat(), 2 * static_cast<int>(room.curCombatNum));
}

}  // namespace
