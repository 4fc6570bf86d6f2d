// The rooms' looks, locked sites, managers and the town buildings beside
// them, as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/shop/bot/AiMove_ShopManager.h"
#include "game/shop/bot/WoodUI.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/RoomModelLvCol.h"
#include "game/shop/rooms/WaitOpen.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

void RegisterTownRooms() {
  ComponentRegistry::Register<Area_Store_LvMgr>("Area_Store_LvMgr", [](Area_Store_LvMgr& m, FieldIO& io) {
    io("allRoom", m.allRoom);
    io("room_pos", m.room_pos);
    io("otherHouse", m.otherHouse);
    io("WitchHouse", m.WitchHouse);
  });
  // A scene may carry a room's model built, its lists filled (chapter 2, whose
  // level controllers set up nothing); otherwise the set-up fills them.
  ComponentRegistry::Register<Area_Store_LvCol>(
      "Area_Store_LvCol", [](Area_Store_LvCol& c, FieldIO& io) { io("_roomModelLvCol", c._roomModelLvCol); });
  ComponentRegistry::Register<RoomModelLvCol>("RoomModelLvCol", [](RoomModelLvCol& m, FieldIO& io) {
    io("shopRoomLvCol", m.shopRoomLvCol);
    io("shelf_Lv", m.shelf_Lv);
    io("Shelf_goods_Pos", m.Shelf_goods_Pos);
    io("Shelf_goods_bracket", m.Shelf_goods_bracket);
    io("ForgeBed", m.ForgeBed);
    io("ForgeBedWeapon", m.ForgeBedWeapon);
    io("warehouse_Wood", m.warehouse_Wood);
  });
  ComponentRegistry::Register<AiMove_ShopManager>("AiMove_ShopManager");
  ComponentRegistry::Register<WaitOpen>("WaitOpen", [](WaitOpen& w, FieldIO& io) {
    io("gold_Text", w.gold_Text);
    io("name_Text", w.name_Text);
    io("OpenBtn", w.OpenBtn);
    io("goldIcon", w.goldIcon);
    io("greenColor", w.greenColor);
    io("redColor", w.redColor);
    io("eff", w.eff);
  });
  ComponentRegistry::Register<WoodUI>("WoodUI", [](WoodUI& w, FieldIO& io) { io("woodNum_Text", w.woodNum_Text); });
}

}  // namespace Korvel::GameComponents
