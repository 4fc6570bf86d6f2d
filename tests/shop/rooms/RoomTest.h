#pragma once
// A chapter town from the packed content (TownTest) with helpers for the
// rooms: their save records, goods put on shelves before the town is built,
// customers seated at a room's desks, and clerks.
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/rooms/RoomModelLvCol.h"
#include "tests/shop/town/TownTest.h"

namespace korvel::test {

class RoomTest : public TownTest {
 protected:
  Korvel::ShopRoomSave& Record(int id) { return *Korvel::PlayerDataMgr::Ins()->GetShopRoom_ID(id); }
  // Goods of level lv on a shelf slot of the room's save.
  void Stock(int id, int slot, int lv);
  // A customer let in at the room's door, once it sits at its desk.
  Korvel::AiMove_Warrior* Seat(int roomIndex, bool melee = true);
  Korvel::AIWaiter_Clerk* Clerk(int roomIndex, int n);
  Korvel::RoomModelLvCol* Model(int roomIndex);
  // Frames until the customer has paid and left its seat.
  bool Served(Korvel::AiMove_Base* ai, float seconds = 60);
};

}  // namespace korvel::test
