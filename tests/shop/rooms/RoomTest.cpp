/*
 * Prepares a room's saved goods and then finds the live objects a test works with. Stock writes by
 * record id, counted from 1, while Seat, Clerk and Model take a room index counted from 0 in the
 * built town. Stock therefore comes before the town is built and the others after it.
 */
#include "tests/shop/rooms/RoomTest.h"

#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace korvel::test {

using namespace Korvel;

void RoomTest::Stock(int id, int slot, int lv) {
  ShopRoomSave& save = Record(id);
  save.goodsShelfState[static_cast<size_t>(slot)] = true;
  save.goodsShelf_lv[static_cast<size_t>(slot)] = lv;
}

AiMove_Warrior* RoomTest::Seat(int roomIndex, bool melee) {
  AiMove_Warrior* ai = Spawned(melee);
  if (!ai) return nullptr;
  const auto& door = Path(roomIndex)->EnterDoorPosArr;
  if (!door.empty()) ai->transform()->setPosition(door.front());
  // EXPECT does not stop the helper, so a customer that never reaches its desk is still returned.
  EXPECT_TRUE(Area_Store_Mgr::Ins()->EnterDoor(roomIndex, ai));
  EXPECT_TRUE(RunUntil([ai] { return ai->shoppingState == ShoppingState::onDesk; }, 10));
  return ai;
}

AIWaiter_Clerk* RoomTest::Clerk(int roomIndex, int n) {
  const auto& clerks = Room(roomIndex)->waiterList;
  return n < static_cast<int>(clerks.size()) ? clerks[static_cast<size_t>(n)].get() : nullptr;
}

RoomModelLvCol* RoomTest::Model(int roomIndex) {
  Area_Store_LvCol* looks = Room(roomIndex)->shopLevelCol();
  return looks ? looks->roomModelLvCol() : nullptr;
}

bool RoomTest::Served(AiMove_Base* ai, float seconds) {
  return RunUntil([ai] { return ai->shoppingState == ShoppingState::toExit; }, seconds);
}

}  // namespace korvel::test
