/*
 * Staffs the rooms at scene start by pairing save entry k with room k and creating that room's
 * clerks, then its forgers.
 */
#include "game/shop/ctrl/ShopAiSystem.h"

#include "game/save/PlayerDataMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

void ShopAiSystem::OnInit() {
  waiterDic.clear();
  const auto* list = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  if (!list) return;
  Area_Store_Mgr* rooms = Area_Store_Mgr::Ins();
  for (int k = 0; k < list->Count(); ++k) {
    Area_Store* room = rooms->RoomAt(k);
    // A room not yet known to Area_Store_Mgr gets no workers here, so the rooms must exist before
    // OnInit.
    if (!room) continue;
    const ShopRoomSave& save = *(*list)[static_cast<size_t>(k)];
    for (int n = 0; n < save.waiterNum; ++n) room->CreateWorker_Waiter(n, false);
    for (int n = 0; n < save.forgeLv; ++n) room->CreateWorker_forge(n);
  }
}

}  // namespace Korvel
