/*
 * Keeps a running count on the parent: enabling adds one and disabling takes one off, so the two
 * calls must pair up.
 */
#include "game/shop/effects/RoomMoneySound.h"

#include "engine/core/GameObject.h"

namespace Korvel {

RoomMoneySound* RoomMoneySoundRender::roomMoneySound() {
  // A failed lookup is not remembered, so the next call asks the parent again.
  if (!roomMoneySound_)
    if (engine::Transform* parent = transform()->parent()) roomMoneySound_ = parent->GetComponent<RoomMoneySound>();
  return roomMoneySound_.get();
}

void RoomMoneySoundRender::OnEnable() {
  if (RoomMoneySound* counter = roomMoneySound()) ++counter->renderNum;
}

void RoomMoneySoundRender::OnDisable() {
  if (RoomMoneySound* counter = roomMoneySound()) --counter->renderNum;
}

}  // namespace Korvel
