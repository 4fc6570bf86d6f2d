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
  });
  ComponentRegistry::Register<Area_Store_LvCol>("Area_Store_LvCol");
  ComponentRegistry::Register<RoomModelLvCol>("RoomModelLvCol");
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
