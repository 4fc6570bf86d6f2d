/*
 * Collects the shop rooms of the scene, gives each its starting state and passes customers on to
 * the room they are meant for. Calls for an index outside the set are ignored, or answered with
 * false by EnterDoor.
 */
#include "game/shop/rooms/Area_Store_Mgr.h"

#include "engine/core/Transform.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Path.h"

namespace Korvel {

int Area_Store_Mgr::OwnedRoomCount() {
  const auto* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  return rooms ? rooms->Count() : 0;
}

void Area_Store_Mgr::Init() {
  const int owned = OwnedRoomCount();
  room.clear();
  // Children without a shop room are skipped, so an index counts the rooms found, not the
  // children.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* r = transform()->GetChild(i)->GetComponent<Area_Store>()) room.push_back(r);
  for (int k = 0; k < static_cast<int>(room.size()); ++k) {
    // With two owned rooms, rooms 0 and 1 are open, room 2 waits to be bought and the others are
    // locked.
    const RoomState state = k < owned ? RoomState::_open : k == owned ? RoomState::_waitUnlock : RoomState::_lock;
    room[static_cast<size_t>(k)]->Init(state, k);
  }
  // Comes last because the level controllers find their room through the list filled above.
  Area_Store_LvMgr::Ins()->OnInit();
}

void Area_Store_Mgr::CheckQueueLine(int index, AiMove_Base* ai) {
  if (Area_Store* r = RoomAt(index)) r->CheckQueueLine(ai);
}

void Area_Store_Mgr::FristAiQueueGoToRoom(int roomIndex, int seat) {
  if (Area_Store* r = RoomAt(roomIndex)) r->FristAiQueueGoToRoom(roomIndex, seat);
}

bool Area_Store_Mgr::EnterDoor(int index, AiMove_Base* ai) {
  Area_Store* r = RoomAt(index);
  Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  // With 3 seats and 3 customers inside, nothing is free, and the customer is refused before
  // anything on it changes.
  if (!path || r->curMaxSit - path->CurAiCount <= 0) return false;
  ai->SetRoomIndex(index);
  ai->SetRoomType(r->roomType);
  path->EnterDoor(ai);
  return true;
}

}  // namespace Korvel
