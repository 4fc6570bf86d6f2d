// Room models by level on the packed chapter-1 town: benches per forger,
// shelves rebuilt with their goods, the slot numbering of the shelves, the
// wood piles, and save and table indices that point past what exists.
#include <gtest/gtest.h>

#include "game/core/pool/PoolMgr.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "tests/shop/rooms/RoomTest.h"
#include "tests/support/LogCapture.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class RoomModelTest : public RoomTest {
 protected:
  // Cuts the name at the first bracket, so "Forge_2_3(Clone)" compares as "Forge_2_3". A name
  // without a bracket stays whole, and a null object gives an empty string.
  static std::string Name(const engine::GameObject* g) {
    return g ? g->name().substr(0, g->name().find('(')) : "";
  }
};

TEST_F(RoomModelTest, EachHiredForgerHasOneBenchWithItsWeaponSlot) {
  NewGame(2);
  Record(2).forgeLv = 0;
  BuildTown();
  RoomModelLvCol* model = Model(1);
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->ForgeBed.empty());
  EXPECT_TRUE(model->ForgeBedWeapon.empty());

  // The saved forger count goes up before the forger is created, since the number of benches is
  // measured against it.
  Record(2).forgeLv = 1;
  Room(1)->CreateWorker_forge(0);
  ASSERT_EQ(model->ForgeBed.size(), 1u);
  ASSERT_EQ(model->ForgeBedWeapon.size(), 1u);
  EXPECT_EQ(model->ForgeBedWeapon[0]->transform()->parent(), model->ForgeBed[0]->transform());
  // A repeated unlock must not add a bench: one forger in the save already has one bench.
  Room(1)->shopLevelCol()->UnlockForge();
  EXPECT_EQ(model->ForgeBed.size(), 1u) << "as many benches as forgers: nothing more";
  const auto& anchor = Path(1)->forge_Pos[0];
  EXPECT_LT(engine::Vector3::Distance(model->ForgeBed[0]->transform()->position(), anchor->position()), 3.0f);

  Record(2).forgeLv = 2;
  Record(2).forgeBedModelLv = 3;
  Room(1)->CreateWorker_forge(1);
  // The new model level replaces the benches, the first one included. Both names then end in the
  // room id 2 and the model level 3.
  model->UpForgeBed();
  Frames(1);
  ASSERT_EQ(model->ForgeBed.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Name(model->ForgeBed[i].get()), "Forge_2_3");
    // Each weapon slot must hang on the bench of the same index after the change; slots left from
    // the old bench would show up in the size check below.
    EXPECT_EQ(model->ForgeBedWeapon[i]->transform()->parent(), model->ForgeBed[i]->transform());
  }
  EXPECT_EQ(model->ForgeBedWeapon.size(), 2u);
}

TEST_F(RoomModelTest, NewShelvesOfTheGoodsLevelKeepTheGoodsInTheirSlots) {
  NewGame(1);
  Stock(1, 2, 1);
  Stock(1, 5, 1);
  BuildTown();
  RoomModelLvCol* model = Model(0);
  ASSERT_TRUE(model);
  // The goods objects are remembered before the shelves change, so the parent checks below prove
  // that the same objects were moved to the new slots and not made anew.
  engine::GameObject* goods2 = model->Shelf_goods_model[2]->model.get();
  engine::GameObject* goods5 = model->Shelf_goods_model[5]->model.get();
  ASSERT_TRUE(goods2 && goods5);
  Record(1).weap_lv = 2;
  Room(0)->UpdateWeaopLevel();
  ASSERT_EQ(model->shelf_Lv.size(), 2u);
  EXPECT_EQ(Name(model->shelf_Lv[0].get()), "Shelf_1_2");
  EXPECT_EQ(goods2->transform()->parent(), model->Shelf_goods_Pos[2].get());
  EXPECT_EQ(goods5->transform()->parent(), model->Shelf_goods_Pos[5].get());
  const engine::Vector3 anchor = Path(0)->Shelf_Pos[1]->position();
  EXPECT_FLOAT_EQ(model->shelf_Lv[1]->transform()->position().y, anchor.y + 3) << "it drops in from above";
  // The shelf starts 3 units above its anchor and must have come to rest within 20 frames, a third
  // of a second.
  Frames(20);
  EXPECT_FLOAT_EQ(model->shelf_Lv[1]->transform()->position().y, anchor.y);
  EXPECT_EQ(PoolMgr::Ins()->poolItemDic["UpShelf"].spwanedList.size(), 2u) << "a flash where each shelf lands";
}

TEST_F(RoomModelTest, RoomIndexTwoNumbersItsSlotsAcrossBothShelvesAndShowsEmptyBrackets) {
  NewGame(3);
  Stock(3, 0, 1);
  BuildTown();
  RoomModelLvCol* model = Model(2);
  ASSERT_TRUE(model);
  ASSERT_EQ(model->Shelf_goods_Pos.size(), 8u);
  // Slot 0 is child 1 of the first shelf, but slot 4 is child 4 of the second. Neither slot + 1
  // (5) nor a count restarted per shelf (1) gives that child, so the numbering can't be worked out
  // from the first shelf.
  EXPECT_EQ(model->Shelf_goods_Pos[0].get(), model->shelf_Lv[0]->transform()->GetChild(1));
  EXPECT_EQ(model->Shelf_goods_Pos[4].get(), model->shelf_Lv[1]->transform()->GetChild(4));
  EXPECT_FALSE(model->Shelf_goods_bracket[0]->activeSelf()) << "a stocked slot hides its bracket";
  EXPECT_TRUE(model->Shelf_goods_bracket[1]->activeSelf());
  // Hiding the goods of a slot has to bring its empty bracket back.
  model->HideShelfGoods(0);
  EXPECT_TRUE(model->Shelf_goods_bracket[0]->activeSelf());
}

TEST_F(RoomModelTest, TheStockShowsOnTwoPilesFiveLogsAtATime) {
  NewGame(1);
  Record(1).volume_wood = 12;
  BuildTown();
  RoomModelLvCol* model = Model(0);
  ASSERT_EQ(model->warehouse_Wood.size(), 40u);
  std::string shown;
  // One digit per log in array order makes a gap or a wrong count visible at once; a stock of 12
  // gives twelve ones and then 28 zeros.
  for (const auto& log : model->warehouse_Wood) shown += log->activeSelf() ? '1' : '0';
  EXPECT_EQ(shown, "1111111111110000000000000000000000000000");
  engine::Transform* first = model->warehouse_Wood[0]->transform()->parent();
  engine::Transform* second = model->warehouse_Wood[5]->transform()->parent();
  EXPECT_NE(first, second);
  // Logs 0 to 4 lie on the first pile, 5 to 9 on the second, and 10 starts on the first again, so
  // the array order alternates between the piles in fives.
  EXPECT_EQ(model->warehouse_Wood[10]->transform()->parent(), first) << "logs 11 and 12 lie on the first pile";
}

TEST_F(RoomModelTest, EachRoomsDecorationThresholdsMatchItsModelsParts) {
  LogCapture log;
  NewGame(8);
  // Level 100 is meant to pass every decor threshold, so each part of each model must be switched
  // on.
  for (int id = 1; id <= 8; ++id) Record(id).roomLevel = 100;
  BuildTown();
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(Model(k));
    EXPECT_EQ(Model(k)->roomLvModel.size(), StoreBasicInfo_DataGetter::GetDataByIndex(k).DecorModelLv.size());
    for (const auto& part : Model(k)->roomLvModel) EXPECT_TRUE(part->activeSelf());
  }
  EXPECT_FALSE(log.Contains("装饰模型有误"));
}

TEST_F(RoomModelTest, IndicesPastTheSaveOrTheModelLogAndAreSkipped) {
  LogCapture log;
  // The sheet is patched before the town is built, giving room 0 six thresholds for its five decor
  // parts.
  PatchSheet("StoreBasicInfo", R"([{"DecorModelLv": [10, 20, 30, 50, 70, 90]}])");
  NewGame(7);
  Record(1).goodsShelfState[0] = true;
  Record(1).goodsShelf_lv[0] = 9;  // past the eight recorded prices
  Record(7).forgeLv = 1;
  Record(7).forgeBedModelLv = 6;  // one level more than the smoke colours
  Record(1).roomLevel = 95;       // reaches a sixth decoration threshold; the model has five parts
  // A single build meets all the bad indices at once, so each has to be logged and passed over
  // without stopping the rest.
  BuildTown();
  EXPECT_TRUE(log.Contains("货架商品等级有误"));
  // The slot with the bad level stays empty and is not counted, although the save marks it as
  // stocked.
  EXPECT_FALSE(Room(0)->curGoodsData[0]);
  EXPECT_EQ(Room(0)->curGoodsNum, 0);
  EXPECT_TRUE(log.Contains("锻造台模型等级有误"));
  // The smoke effect is still made and attached to the bench even though its level has no colour
  // of its own.
  ASSERT_TRUE(Model(6)->room7ForgeEff[0]);
  EXPECT_EQ(Model(6)->room7ForgeEff[0]->transform()->parent(), Model(6)->ForgeBed[0]->transform());
  EXPECT_TRUE(log.Contains("装饰模型有误"));
  // The five thresholds from 10 to 70 keep their effect; just the sixth, at 90, has no part to
  // switch on.
  for (const auto& part : Model(0)->roomLvModel) EXPECT_TRUE(part->activeSelf());
  engine::GameObject* item = engine::GameObject::Create("Item");
  Model(0)->SetDeskGoodsPos(item->transform(), 5);
  EXPECT_TRUE(log.Contains("座位位置有误"));
}

}  // namespace
}  // namespace korvel::test
