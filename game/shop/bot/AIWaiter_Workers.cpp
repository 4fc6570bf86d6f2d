/*
 * Sets a clerk up for its room and slot, then marks it as working or waiting.
 */
#include "engine/math/Quaternion.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

void AIWaiter_Clerk::OnInit(Area_Store* r, engine::Transform* model, int32_t idx) {
  aiBase_Move = GetComponent<AiMove_Base>();
  room = r;
  index = idx;
  toShelfIndex = -1;
  if (AiMove_Base* mover = aiBase_Move.get()) {
    mover->Init(model);
    mover->aiType = AiType::waiter;
  }
  sword = nullptr;
  carryState = CarryState::idle;
  checkBubble = -30;
  curSwordLevel = -1;
  // Facing the desks.
  transform()->setLocalRotation(engine::Quaternion::Euler(0, r && r->index % 2 == 1 ? 90.0f : -90.0f, 0));
  beginWoke = false;
  curDeskIndex = idx;
}

// Exactly one of the two flags ends up true, so a repeated call moves the clerk between waiting
// and working and restarts waitDownTime at zero.
void AIWaiter_Clerk::BeginWoker(bool wait) {
  beginWoke_wait = wait;
  beginWoke = !wait;
  waitDownTime = 0;
}

}  // namespace Korvel
