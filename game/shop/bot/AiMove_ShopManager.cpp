/*
 * Lets a figure stroll between the path points of its room, alternating walks and pauses.
 * FixedUpdate counts the pause down, CheckPath picks the neighbouring point and hands it to the
 * base walk, and the arrival callback either goes straight on or pauses again.
 */
#include "game/shop/bot/AiMove_ShopManager.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"

namespace Korvel {

namespace {
engine::Random& Draw() { return engine::Random::Global(); }
bool Coin() { return Draw().IntHalfOpen(0, 2) == 0; }
}  // namespace

// AiMove_Base::Init is not called, so the fields needed are reset here and no battle component is
// added.
void AiMove_ShopManager::Init(engine::Transform* model, int32_t id) {
  // Ids count from 1 and rooms from 0, so id 3 reads room 2.
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(id - 1);
  if (const Area_Store_Path* layout = room ? room->shopRoomPath() : nullptr)
    path.insert(path.end(), layout->rolePath.begin(), layout->rolePath.end());
  roomId = id;
  curPosIndex = path.empty() ? 0 : Draw().IntHalfOpen(0, static_cast<int>(path.size()));
  dir = Coin();
  idleTime = Draw().FloatClosed(0, 4);
  roleState = RoleState::idle;
  if (!path.empty()) transform()->setPosition(path[static_cast<size_t>(curPosIndex)]->position());
  m_modelTrans = model;
  curAni_animation = model ? model->GetComponent<engine::Animation>() : nullptr;
  curAni_animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  begin = true;
  m_RoleID = 0;
  inRoom = false;
  haveAllWrap = true;
  shoppingState = ShoppingState::outRoom;
  curCombatNum = 0;
  queueTime = 0;
  m_curIndex = 0;
  arrivedCheckPos = true;
  transform()->setLocalRotation(engine::Quaternion::Euler(0, -90, 0));
  SetAiAnimator(AiState::stop);
}

void AiMove_ShopManager::FixedUpdate() {
  if (!begin || roleState != RoleState::idle) return;
  idleTime -= engine::Time::fixedDeltaTime();
  if (idleTime >= 0) return;
  // The direction is drawn only after a pause; legs chained on arrival keep it.
  dir = Coin();
  CheckPath();
}

void AiMove_ShopManager::Pause() {
  roleState = RoleState::idle;
  idleTime = Draw().FloatClosed(4, 8);
}

void AiMove_ShopManager::CheckPath() {
  roleState = RoleState::move;
  const int count = static_cast<int>(path.size());
  if (count == 0) {
    // Back to idle, so the countdown retries later instead of sticking in the move state.
    Pause();
    return;
  }
  curPosIndex += dir ? 1 : -1;
  if (roomId == kNoWrapRoom) {
    // Room 7's walk has two ends: stepping off either end stays put.
    if (curPosIndex < 0 || curPosIndex >= count) {
      curPosIndex = curPosIndex < 0 ? 0 : count - 1;
      Pause();
      return;
    }
  } else {
    // Adding count handles the negative remainder: with 5 points, -1 becomes 4 and 5 becomes 0.
    curPosIndex = (curPosIndex % count + count) % count;
  }
  engine::Transform* target = path[static_cast<size_t>(curPosIndex)];
  if (!target) {
    Pause();
    return;
  }
  SetAiTarget(target, [this](AiMove_Base*) {
    // Draws of 0 and 1 walk on, 2 pauses: two chances in three to continue.
    if (Draw().IntHalfOpen(0, 3) < 2) {
      CheckPath();
      return;
    }
    Pause();
    static constexpr float kLooks[4] = {-90, 0, 90, 180};
    transform()->setLocalRotation(engine::Quaternion::Euler(0, kLooks[Draw().IntHalfOpen(0, 4)], 0));
  });
}

// Only stop and move have clips here; other states change nothing.
void AiMove_ShopManager::SetAiAnimator(AiState state) {
  engine::Animator* animator = curAni_animator.get();
  if (!animator) return;
  if (state == AiState::stop)
    animator->Play(roomId == 5 || roomId == 7 ? "Idle" : "Idle2", 0);
  else if (state == AiState::move)
    animator->Play(roomId == 2 || roomId == 3 || roomId == 6 || roomId == 7 || roomId == 8 ? "walk2" : "walk", 0);
}

}  // namespace Korvel
