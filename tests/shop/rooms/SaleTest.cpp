// The room sale from seat to exit on the packed chapter-1 town: the price,
// the gold, the dressing, the soldier-card roll, the goods choice and the
// wood stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "game/battle/BodyPartsCol.h"
#include "engine/time/Time.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class SaleTest : public RoomTest {
 protected:
  // A new game owning rooms 1 to n; room `id` sells goods level 2, priced
  // 500 while on sale, with 120 and 480 recorded for levels 1 and 2.
  void Town(int rooms, int id, int goodsLv, int sceneLevel = 3) {
    NewGame(rooms, sceneLevel);
    // The record is filled after NewGame and before BuildTown, so the town is built from these
    // values. goodsPrice is indexed by level minus one: index 0 holds 120 for level 1 and index 1
    // holds 480 for level 2. Level 2 is also the level on sale, so its goods should bring 500, not
    // 480.
    ShopRoomSave& r = Record(id);
    r.weap_lv = 2;
    r.curIncome = 500;
    r.goodsPrice[0] = 120;
    r.goodsPrice[1] = 480;
    r.waiterCd[0] = 1;
    Stock(id, 0, goodsLv);
    BuildTown();
    // The sale tests compare exact gold amounts, which hold only while no bonus multiplies the
    // price.
    ASSERT_FLOAT_EQ(TechSkillManage::FullRevenueMultiplier(id, r), 1) << "no bonus in this town";
    // A sale needs a clerk to serve the desk, so one is created when the build gave none. Record
    // ids count from 1 and rooms from 0, hence id - 1.
    if (Room(id - 1)->waiterList.empty()) ASSERT_TRUE(Room(id - 1)->CreateWorker_Waiter(0, false));
  }
  BigInt Gold() { return PlayerDataMgr::Ins()->GetGold(); }
};

// Only slot 0 is stocked, so the level under test is the only one the customer can be given. Level
// 2 equals weap_lv and pays curIncome, 500; level 1 pays its recorded 120, and a super soldier
// pays 120 * 2 = 240.
TEST_F(SaleTest, ASaleCreditsExactlyThePriceOfTheGoodsLevelSold) {
  struct Case {
    const char* what;
    int goodsLv;
    bool super;
    int paid;
  } const cases[] = {
      {"the level on sale is priced from curIncome", 2, false, 500},
      {"another level from its recorded price", 1, false, 120},
      {"a super soldier pays double", 1, true, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new town for each case keeps the gold, the emptied slot and the customer of one sale out
    // of the next.
    FreshTown();
    Town(1, 1, c.goodsLv);
    AiMove_Warrior* ai = Seat(0);
    ASSERT_TRUE(ai);
    // The flag is set once the customer sits and before it is served, because the price is
    // credited later, during the sale.
    ai->superSoider = c.super;
    ASSERT_EQ(ai->curChoseGoods_level, c.goodsLv);
    const BigInt before = Gold();
    ASSERT_TRUE(Served(ai));
    EXPECT_EQ(Gold() - before, c.paid);
    // Worn items are stored by index from 0, so goods of level 2 appear as 1 and goods of level 1
    // as 0.
    EXPECT_EQ(ai->bodyPartsCol->bodyItemIndex[static_cast<size_t>(bodyItem::sword)], c.goodsLv - 1)
        << "room index 0 sells swords";
    EXPECT_FALSE(ai->curChoseGoods) << "the goods are worn, not held";
    EXPECT_EQ(Record(1).goodsShelf_lv[0], -1) << "the slot is empty in the save";
  }
}

TEST_F(SaleTest, ACustomerServedInRoomIndexOneLeavesAsAnArcherWithShieldAndFirstSword) {
  // Record id 2 is room index 1. Its level 2 goods end up as shield index 1, while the sword index
  // 0 is the first sword and does not follow the goods level.
  Town(2, 2, 2);
  AiMove_Warrior* ai = Seat(1, false);
  ASSERT_TRUE(ai);
  ASSERT_TRUE(Served(ai));
  engine::Transform* model = ai->m_modelTrans.get();
  ASSERT_TRUE(model);
  // rfind with start position 0 can match only at the beginning of the name, so this is a prefix
  // test.
  EXPECT_EQ(model->gameObject()->name().rfind("Sagittary", 0), 0u) << "an archer model from the pool";
  EXPECT_EQ(model->parent(), ai->transform());
  EXPECT_TRUE(model->gameObject()->activeSelf());
  EXPECT_FALSE(ai->MeleeWarr);
  const auto& worn = ai->bodyPartsCol->bodyItemIndex;
  EXPECT_EQ(worn[static_cast<size_t>(bodyItem::shield)], 1);
  EXPECT_EQ(worn[static_cast<size_t>(bodyItem::sword)], 0);
}

TEST_F(SaleTest, TheVictoryClipRaisesThePowerOnceAndEndsTheSale) {
  Town(1, 1, 2);
  // Index 1 is the power of level 2, the level stocked and sold here. The exact 35 at the end also
  // shows that the power was not added a second time.
  Record(1).goodsPropwer[1] = 35;
  AiMove_Warrior* ai = Seat(0);
  ASSERT_TRUE(ai);
  ASSERT_TRUE(Served(ai));
  EXPECT_EQ(ai->curCombatNum, 35);
  // Served returns as soon as the state is toExit, when the customer may still be inside. The
  // count of customers in the room is read only after inRoom has cleared.
  EXPECT_TRUE(RunUntil([ai] { return !ai->inRoom; }, 5)) << "it walks out of the room";
  EXPECT_EQ(Path(0)->CurAiCount, 0);
}

// A saved goods power at the top of int stops the buyer's shown power there.
TEST_F(SaleTest, TheVictoryClipsPowerStopsAtTheTopOfInt) {
  Town(1, 1, 2);
  Record(1).goodsPropwer[1] = INT_MAX;
  AiMove_Warrior* ai = Seat(0);
  ASSERT_TRUE(ai);
  // The start value must be above zero: 0 + INT_MAX fits an int and would pass without a limit,
  // while 11 + INT_MAX does not fit.
  ai->curCombatNum = 11;
  ASSERT_TRUE(Served(ai));
  EXPECT_EQ(ai->curCombatNum, INT_MAX);
}

TEST_F(SaleTest, OnlyTheLastRequiredRoomDecidesTheCardAndASaleAddsOneAtMost) {
  // Card 11: its first requirement (room 9) can never be met, its last (room 1) is.
  // Card 13: its last requirement (room 2) is not owned. Card 12: room 1 only.
  WriteSheet("TacticalDossier", R"([
    {"ID": 11, "UnlockRoomID": 1, "ReqRoomID": [9, 1], "ReqRoomLv": [50, 1], "UnlockRate": 100},
    {"ID": 13, "UnlockRoomID": 1, "ReqRoomID": [1, 2], "ReqRoomLv": [1, 1], "UnlockRate": 100},
    {"ID": 12, "UnlockRoomID": 1, "ReqRoomID": [1], "ReqRoomLv": [1], "UnlockRate": 100},
    {"ID": 14, "UnlockRoomID": 2, "ReqRoomID": [1], "ReqRoomLv": [1], "UnlockRate": 100}])");
  // The sheet is written before the town is made. Only room 1 is owned, so a requirement on room 2
  // or room 9 is not met.
  Town(1, 1, 2);
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  // The cases share one save and must run in this order. The first adds card 11. The second finds
  // 11 owned, passes over 13 because room 2 is missing, and adds 12. The third must leave both
  // cards as they are and give no role. Card 14 belongs to room 2 and stays out throughout.
  struct Case {
    const char* what;
    bool allWrap;
    int role;
    std::vector<int> cards;
  } const cases[] = {
      {"the first card that can be rolled is added, and the roll ends", true, 11, {11}},
      {"an owned card is worn and the next row rolls", true, 12, {11, 12}},
      {"a customer that skipped a room rolls nothing", false, 0, {11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiMove_Warrior* ai = Spawned();
    ASSERT_TRUE(ai);
    if (!c.allWrap) ai->NotHaveAllWrap();
    // VictoryOver is called directly, with the room index set by hand, so the roll is tested
    // without a walk, a seat or a sale.
    ai->SetRoomIndex(0);
    Room(0)->VictoryOver(ai);
    EXPECT_EQ(ai->m_RoleID, c.role);
    for (int id : {11, 12, 13, 14})
      EXPECT_EQ(save.GetSodilerSave(id) != nullptr, std::count(c.cards.begin(), c.cards.end(), id) > 0) << id;
  }
}

TEST_F(SaleTest, TheGoodsChoiceReservesTheNearerSlotOfTheDrawnLevel) {
  NewGame(1);
  Stock(1, 0, 1);
  Stock(1, 4, 1);
  BuildTown();
  Area_Store* room = Room(0);
  RoomModelLvCol* model = Model(0);
  ASSERT_TRUE(model);
  AiMove_Warrior* ai = Spawned();
  // The customer stands one unit from slot 4, which makes that slot the nearer of the two stocked
  // ones.
  ai->transform()->setPosition(model->Shelf_goods_Pos[4]->position() + engine::Vector3{0, 0, -1});
  // Each draw has to start with no goods reserved and none held. Without the resets, the
  // reservation left by one draw would change what the next one can choose.
  auto choose = [&] {
    for (const auto& g : room->curGoodsData)
      if (g) g->ai.reset();
    ai->curChoseGoods.reset();
    room->CheckChooseGoods(ai);
    return ai->curChoseGoods;
  };
  // The slot is drawn at random, so the choice is repeated to let both slots come up.
  for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(choose(), room->curGoodsData[4]) << "whichever slot is drawn";
  // A slot whose goods are not shown is reserved only when drawn and nothing shown is near.
  ai->transform()->setPosition(model->Shelf_goods_Pos[0]->position());
  Room(0)->shopLevelCol()->HideShelfGoods(0);
  // Slot 0 keeps its goods data and loses only the shown model. The customer now stands right at
  // it, yet slot 4 must still win, so being shown counts before being near.
  room->curGoodsData[0]->model.reset();
  for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(choose(), room->curGoodsData[4]);
  // Slot 4 is now reserved and CheckChooseGoods is called directly, because choose would clear
  // that reservation first. Slot 0 is then taken although it shows no model.
  room->curGoodsData[4]->ai = ai;
  ai->curChoseGoods.reset();
  room->CheckChooseGoods(ai);
  EXPECT_EQ(ai->curChoseGoods, room->curGoodsData[0]) << "the only free goods";
}

TEST_F(SaleTest, ACustomerLeftWithoutGoodsComplainsAfterTheTimeOutAndLeaves) {
  struct Case {
    const char* what;
    bool goodsLeft, dialogue, leaves;
    BubbleType said;
  } const cases[] = {
      {"nothing on the shelves: it speaks of the slow trade and leaves", false, true, true,
       BubbleType::low_transaction_speed},
      {"goods it was not given: it complains of the wait and leaves", true, true, true, BubbleType::QueueTimeout_Room},
      {"goods it was not given and no bubble can show: it stays", true, false, false, BubbleType::QueueTimeout_Room},
      {"nothing on the shelves and no bubble can show: it leaves all the same", false, false, true,
       BubbleType::low_transaction_speed},
  };
  constexpr float kTimeout = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    // The sheet is patched before NewGame and must agree with kTimeout, since the wait is measured
    // against that constant below.
    PatchSheet("AppConst", R"({"shoppingWaitTimeout": 4})");
    NewGame(1);
    PlayerDataMgr::Ins()->data->DialogueDisplay = c.dialogue;
    BuildTown();
    ASSERT_TRUE(Room(0)->waiterList.empty()) << "no clerk serves here";
    AiMove_Warrior* ai = Seat(0);
    ASSERT_TRUE(ai);
    ASSERT_FALSE(ai->curChoseGoods);
    const float seated = engine::Time::time();
    // The goods appear only after the customer has sat down without any. The room then has goods
    // on a shelf while this customer still holds none, which is what separates the two complaints.
    if (c.goodsLeft) {
      Room(0)->curGoodsData[3] = std::make_shared<ShelfGoodsData>();
      Room(0)->curGoodsData[3]->level = 1;
    }
    // The window is 4 + 2 = 6 seconds. A customer that leaves does so at about 4, and one that
    // stays must last the whole window.
    const bool left = RunUntil([ai] { return ai->shoppingState == ShoppingState::toExit; }, kTimeout + 2);
    EXPECT_EQ(left, c.leaves);
    const auto* reviews = PlayerDataMgr::Ins()->GetAppraiseSaveList(-1);
    if (!c.leaves) {
      EXPECT_EQ(ai->shoppingState, ShoppingState::onDesk);
      EXPECT_EQ(reviews->Count(), 0);
      continue;
    }
    // Time is counted from the moment Seat saw the customer at its desk, so the tolerance covers
    // the frames between the real events and their detection.
    EXPECT_NEAR(engine::Time::time() - seated, kTimeout, 0.05f);
    EXPECT_FALSE(ai->inRoom) << "on its way out of the room";
    EXPECT_EQ(Path(0)->GetVacancyCount(), Room(0)->curMaxSit) << "its seat is free again";
    EXPECT_TRUE(PoolMgr::Ins()->poolItemDic["Ai_Weap"].spwanedList.empty()) << "the sign is back in its pool";
    if (c.dialogue) {
      ASSERT_GT(reviews->Count(), 0);
      // Only the newest entry is compared, since the complaint is the last thing said before
      // leaving.
      EXPECT_EQ((*reviews)[reviews->Count() - 1]->id, static_cast<int>(c.said));
    }
  }
}

TEST_F(SaleTest, ADeliveryAddsWhatFitsAndReturnsTheRest) {
  // With 18 of 20 in stock and 5 logs brought, 2 fit, so 3 come back and the stock ends at 20. A
  // full room returns all 5.
  struct Case {
    int stock, logs, returned, after;
  } const cases[] = {{0, 4, 0, 4}, {20, 5, 5, 20}, {18, 5, 3, 20}};
  NewGame(1);
  Record(1).maxVolume_wood = 20;
  Record(1).volume_wood = 0;
  BuildTown();
  Area_Store* room = Room(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    Record(1).volume_wood = c.stock;
    EXPECT_EQ(room->DeliveryToWarehouse(c.logs), c.returned);
    EXPECT_EQ(room->volume_wood(), c.after);
    int shown = 0;
    for (const auto& log : Model(0)->warehouse_Wood) shown += log && log->activeSelf();
    // The stock of the later cases is written straight into the record, without a delivery that
    // would show its logs. The shown pieces are therefore compared only in the case that starts
    // empty.
    if (c.stock == 0) EXPECT_EQ(shown, c.after) << "each log added shows";
  }
  // The last case leaves 20 in stock, so using 3 gives 17; this step depends on the order of the
  // cases.
  room->UseWarehouseRes(3);
  EXPECT_EQ(room->volume_wood(), 17);
}

// Chapter 2 sets up no room models: its scene carries each room's model
// built, its lists pointing into its own shelves, bench and piles, and a
// delivery there shows its goods on a slot that a sale then reserves.
TEST_F(SaleTest, ChapterTwosSceneCarriesTheRoomModelsAndASaleTakesGoodsFromTheirSlots) {
  NewGame(8, 3, 2);
  Stock(1, 0, 1);
  BuildTown(2);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    RoomModelLvCol* model = Model(k);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->shopRoomLvCol.get(), Room(k)->shopLevelCol());
    EXPECT_EQ(model->RoomIndex(), k);
    const Area_Store_Path* path = Path(k);
    ASSERT_EQ(model->shelf_Lv.size(), 2u);
    ASSERT_GE(path->Shelf_Pos.size(), 2u);
    int goodsSpots = 0;
    for (size_t i = 0; i < 2; ++i) {
      ASSERT_TRUE(model->shelf_Lv[i]);
      const engine::Transform* shelf = model->shelf_Lv[i]->transform();
      EXPECT_LT(engine::Vector3::Distance(shelf->position(), path->Shelf_Pos[i]->position()), 1e-4f);
      // The spots are counted from the shelves' own children, apart from the model's list, so that
      // the list can be checked against what the scene holds.
      for (int c = 0; c < shelf->childCount(); ++c) goodsSpots += shelf->GetChild(c)->name().starts_with("GoodsPos");
    }
    ASSERT_EQ(static_cast<int>(model->Shelf_goods_Pos.size()), goodsSpots);
    EXPECT_EQ(goodsSpots, RoomModelLvCol::kGoodsSlots);
    std::set<const engine::Transform*> spots;
    for (size_t slot = 0; slot < model->Shelf_goods_Pos.size(); ++slot) {
      const engine::Transform* at = model->Shelf_goods_Pos[slot].get();
      ASSERT_TRUE(at) << slot;
      // Four slots belong to a shelf: slots 0 to 3 hang under shelf 0, and slot 4 gives 4 / 4 = 1,
      // the second shelf.
      EXPECT_EQ(at->parent(), model->shelf_Lv[slot / 4]->transform()) << slot;
      spots.insert(at);
    }
    // A set drops duplicates, so equal sizes mean no two slots share a spot. With the matching
    // count above, the list covers each marked spot once.
    EXPECT_EQ(spots.size(), model->Shelf_goods_Pos.size());
    // Room indexes 2 and 3 have one bracket per goods slot; the other rooms have an empty list.
    EXPECT_EQ(model->Shelf_goods_bracket.size(), k == 2 || k == 3 ? model->Shelf_goods_Pos.size() : 0u);
    for (const auto& bracket : model->Shelf_goods_bracket) EXPECT_TRUE(bracket);
    ASSERT_EQ(model->ForgeBed.size(), 1u);
    ASSERT_EQ(model->ForgeBedWeapon.size(), 1u);
    ASSERT_TRUE(model->ForgeBed[0] && model->ForgeBedWeapon[0]);
    EXPECT_EQ(model->ForgeBedWeapon[0]->transform()->parent(), model->ForgeBed[0]->transform());
    EXPECT_LT(engine::Vector3::Distance(model->ForgeBed[0]->transform()->position(), path->forge_Pos[0]->position()),
              1e-4f);
    // The set serves two checks: it must not contain null, and its size must equal the list's,
    // which rules out a log listed twice.
    std::set<const engine::GameObject*> logs;
    for (const auto& log : model->warehouse_Wood) logs.insert(log.get());
    EXPECT_FALSE(logs.contains(nullptr));
    EXPECT_EQ(logs.size(), model->warehouse_Wood.size());
    EXPECT_FALSE(logs.empty());
  }
  // Slot 0 holds saved goods that no set-up showed; slot 4 gets a delivery.
  Area_Store* room = Room(0);
  RoomModelLvCol* model = Model(0);
  auto goods = std::make_shared<ShelfGoodsData>();
  goods->level = 1;
  room->CarryOver(4, goods);
  ASSERT_TRUE(goods->model);
  EXPECT_EQ(goods->model->transform()->parent(), model->Shelf_goods_Pos[4].get());
  AiMove_Warrior* ai = Spawned();
  ai->transform()->setPosition(model->Shelf_goods_Pos[4]->position());
  for (int draw = 0; draw < 8; ++draw) {
    for (const auto& g : room->curGoodsData)
      if (g) g->ai.reset();
    ai->curChoseGoods.reset();
    room->CheckChooseGoods(ai);
    EXPECT_EQ(ai->curChoseGoods, goods) << "the shown goods beside the customer, whichever slot is drawn";
  }
  // The reservations are cleared at the start of a draw, not at its end, so the one made by the
  // last draw is still there to check.
  EXPECT_EQ(goods->ai.get(), ai);
}

}  // namespace
}  // namespace korvel::test
