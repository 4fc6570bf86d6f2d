/*
 * Multiplies the summed combat of the opened rooms by a per-minute rate, the smallest of several
 * limits. Each room adds to the combat and to the carrying and forging limits, while the customer
 * limit is taken once for the whole shop.
 */
#include "game/battle/SoldierPrower.h"

#include <algorithm>
#include <cmath>

#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

BigInt SoldierPrower::GetSoldierProwerCoeff() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  BigInt combat = 0;
  float carried = 0, made = 0, forges = 0;
  for (const auto& ref : Area_Store_Mgr::Ins()->room) {
    const Area_Store* room = ref.get();
    const ShopRoomSave* save = room ? mgr.GetShopRoom_ID(room->id, -1) : nullptr;
    // Rooms are taken in list order, so nothing after the first one without a save counts.
    if (!save) break;  // the first room not opened yet
    const AIWaiter_Clerk* clerk = room->waiterList.empty() ? nullptr : room->waiterList.front().get();
    const AiMove_Base* agent = clerk ? clerk->aiBase_Move.get() : nullptr;
    const float speed = agent ? agent->MoveSpeed() : 0.0f;
    combat += static_cast<long>(std::trunc(save->curCombatNum));
    // Speed 3.5 gives 35 / 3.5 = 10 seconds a trip, so 6 a minute, and 12 with two waiters.
    // Without a mover the speed is 0, the division gives infinity and the room adds 0.
    carried += 60.0f / (35.0f / speed) * static_cast<float>(save->waiterNum);
    // A forge time of 0 gives an unbounded forge rate, which never limits.
    made += 60.0f / save->curforgeTime * static_cast<float>(save->forgeLv);
    forges += 60.0f / save->curforgeTime / 5.0f;
  }
  // The constant keeps the rate finite when the forge rates are unbounded.
  const float rate = std::min({forges, 100000.0f, made, carried, static_cast<float>(mgr.CalculateStudentsPerMinute(-1))});
  return GlobalFunction::Multiplication(combat, rate);
}

int32_t SoldierPrower::GetSoldierPrower() { return static_cast<int32_t>(GetSoldierProwerCoeff().get_si()); }

}  // namespace Korvel
