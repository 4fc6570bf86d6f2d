/*
 * Drives a clerk through one delivery as a chain of walks, where each arrival callback starts the
 * next leg. Update polls CheckNeedWorker, which claims a desk and a shelf slot; BeginCarry,
 * ToShelf, ArrivedShelf, ReturnCarry and ArrivedDesk then follow in that order. The steps share
 * toShelfIndex and curDeskIndex, and the room's goodsShelfState tells other workers which slots
 * are taken. A negative toShelfIndex means that no shelf is claimed, and CDover restores it once
 * the service ends. The mover reads curCarryNum to pick its clips, so the count has to change at
 * the moment the item is taken or handed over.
 */
#include "game/shop/bot/AIWaiter_Clerk.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The size is cast to int so that an index of -1, used here for "none", fails the test instead of
// being compared as a huge unsigned number.
template <class List>
bool InRange(const List& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size());
}

// The node at a slot of a point list, or none (logged) outside it.
Transform* Spot(const AiMove_Base::NodeList& list, int i, const char* what) {
  // A null entry inside the list is logged and refused just like an index outside it.
  if (InRange(list, i) && list[static_cast<size_t>(i)]) return list[static_cast<size_t>(i)];
  engine::Log::Error(std::string(what) + std::to_string(i));
  return nullptr;
}

}  // namespace

// ---- Mover ----

float AiMove_Waiter::MoveSpeed() const {
  // The bonus speed replaces the skill bonus rather than adding to it. Without it, a skill_10
  // bonus of 20 gives 3 * 1.2 = 3.6.
  if (PlayerDataMgr::Ins()->CheckUpRevenue(-1)) return 3 * Const_DataGetter::Data().WaiterAdBonusSpeed;
  return 3 * (1 + 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_10));
}

// The table row is looked up by the clerk's room and index, so both must be set before this runs;
// without a clerk or room Waiter_Proper is left as it was.
void AiMove_Waiter::Init(Transform* model) {
  AiMove_Base::Init(model);
  ai_Waiter = GetComponent<AIWaiter_Clerk>();
  const AIWaiter_Clerk* clerk = ai_Waiter.get();
  const Area_Store* room = clerk ? clerk->room.get() : nullptr;
  if (room) Waiter_Proper = &WaiterBase_DataGetter::GetDataBySameID(room->id, clerk->index);
}

void AiMove_Waiter::SetAiAnimator(AiState state) {
  // The state is recorded before the clip check, so it stays current even for a model without
  // clips.
  aiState = state;
  engine::Animation* clips = curAni_animation.get();
  if (!clips) return;
  const AIWaiter_Clerk* clerk = ai_Waiter.get();
  const bool carrying = clerk && clerk->curCarryNum > 0;
  switch (state) {
    case AiState::move: {
      const char* clip = carrying ? "walk_lift_up" : "walk";
      clips->Play(clip);
      // The clip speed rises in steps with the walking speed: 7 still plays at 1, 9 plays at 1.5.
      // It is set again on a move because a stop while carrying leaves the walking clips at 0.
      const float speed = MoveSpeed();
      if (speed <= 7) clips->SetSpeed(clip, 1);
      else if (speed <= 10) clips->SetSpeed(clip, 1.5f);
      else if (speed <= 15) clips->SetSpeed(clip, 1.8f);
      break;
    }
    case AiState::stop:
      if (carrying) {
        // The carrying pose freezes where it is.
        clips->SetSpeed("walk_lift_up", 0);
        clips->SetSpeed("walk", 0);
      } else {
        clips->Play("Idle");
      }
      break;
    case AiState::lift_up: clips->Play("lift_up"); break;
    default: break;
  }
}

// ---- Clerk ----

void AIWaiter_Clerk::Update() {
  // The start delay runs on the engine's time, while the bubble clock below runs on
  // HeroicBattleMgr's.
  if (beginWoke_wait) {
    waitDownTime += engine::Time::deltaTime();
    if (waitDownTime >= kStartDelay) {
      beginWoke = true;
      beginWoke_wait = false;
    }
  }
  if (beginWoke) {
    CheckNeedWorker();
    checkBubble += HeroicBattleMgr::deltaTime();
  }
}

void AIWaiter_Clerk::ChangeState(WorkerState state) {
  // Returning early on an unchanged state keeps the bubble clock running; otherwise repeated calls
  // would put the bubble off.
  if (state == workerState) return;
  workerState = state;
  checkBubble = 0;
}

// The angle is mirrored by the parity of the room index: Face(-90) turns to -90 in room 3 and to
// 90 in room 2. A missing room counts as even.
void AIWaiter_Clerk::Face(float oddRooms) {
  const Area_Store* r = room.get();
  const bool odd = r && r->index % 2 == 1;
  transform()->setLocalRotation(Quaternion::Euler(0, odd ? oddRooms : -oddRooms, 0));
}

// Looks up who occupies the clerk's desk at this moment, so callers must expect null if the seat
// is empty or the index is out of range.
AiMove_Base* AIWaiter_Clerk::CustomerAtDesk() const {
  const Area_Store* r = room.get();
  const Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  if (!path || !InRange(path->isCanComeIn, curDeskIndex)) return nullptr;
  return path->isCanComeIn[static_cast<size_t>(curDeskIndex)].get();
}

void AIWaiter_Clerk::CheckNeedWorker() {
  Area_Store* r = room.get();
  Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  if (!path) return;
  // Only a free clerk decides; a busy one finishes its carry and service.
  if (workerState == WorkerState::idle && toShelfIndex < 0) {
    for (const auto& entry : path->StudyingList) {
      AiMove_Base* c = entry.get();
      if (!c || c->shoppingState != ShoppingState::onDesk) continue;
      // A seated customer without goods gets another chance to choose on this pass; if that yields
      // nothing, the loop moves on to the next customer.
      if (!c->curChoseGoods) r->CheckChooseGoods(c);
      if (!c->curChoseGoods) continue;
      int desk = -1;
      for (size_t s = 0; s < path->isCanComeIn.size(); ++s)
        if (path->isCanComeIn[s] == c) desk = static_cast<int>(s);
      // Every other clerk's last desk is its own, busy or idle.
      for (const auto& other : r->waiterList)
        if (other && other.get() != this && other->curDeskIndex == desk) desk = -1;
      // The desk is -1 either because the customer holds no seat or because another clerk has that
      // desk.
      if (desk < 0) continue;
      curDeskIndex = desk;
      if (WarriorUI_Emj* emo = Ai_Emo_notShelf.get()) emo->gameObject()->SetActive(false);
      // The slot is found by comparing the goods object itself, not its level. If no slot holds
      // it, the index stays -1, BeginCarry returns false and the clerk remains idle.
      toShelfIndex = -1;
      for (int k = 0; k < Area_Store::goodsShelfMaxNum; ++k)
        if (r->curGoodsData[static_cast<size_t>(k)] == c->curChoseGoods) toShelfIndex = k;
      BeginCarry(toShelfIndex);
      return;
    }
    if (!gotoShelf) {
      bool served = false;
      for (size_t i = 0; i < path->StudyingList.size(); ++i) {
        const AiMove_Base* c = path->StudyingList[i].get();
        if (!c || c->shoppingState != ShoppingState::onDesk || !c->curChoseGoods) continue;
        // The list position is compared with the desks, as the clerks always have.
        for (const auto& other : r->waiterList)
          if (other && other.get() != this && other->curDeskIndex == static_cast<int32_t>(i)) served = true;
        if (!served) {
          GoRest();
          break;
        }
      }
      // Bare shelves send the clerk to rest even when no customer is waiting.
      if (!gotoShelf && r->curGoodsNum <= 0) GoRest();
    }
    if (checkBubble >= emjCD) {
      checkBubble = 0;
      if (AiMove_Base* mover = aiBase_Move.get())
        if (AiUISet* ui = mover->aiBase_Col.get()) ui->ShowBubble(BubbleType::NotWarrior, r->id);
    }
  }
  // CDover clears toShelfIndex without touching the state, so this covers a clerk still in
  // Reception after its service has ended.
  if (workerState == WorkerState::Reception && toShelfIndex < 0 && checkBubble >= emjCD) {
    checkBubble = 0;
    if (AiMove_Base* mover = aiBase_Move.get())
      if (AiUISet* ui = mover->aiBase_Col.get()) ui->ShowBubble(BubbleType::NotGoods, r->id);
  }
}

void AIWaiter_Clerk::GoRest() {
  // Set before the lookup, so a missing rest spot is not tried again on the next frame.
  gotoShelf = true;
  const Area_Store* r = room.get();
  AiMove_Base* mover = aiBase_Move.get();
  // Rest spots come from the same point list as the shelf stops, but are picked by the clerk's own
  // slot.
  Transform* rest = r && r->shopRoomPath() ? Spot(r->shopRoomPath()->putaway_ToSit, index, "店员休息位置有误：") : nullptr;
  if (mover && rest) mover->SetAiTarget(rest, [this](AiMove_Base*) { ArrivedRest(); });
}

void AIWaiter_Clerk::ArrivedRest() {
  // The emoticon is spawned on the first arrival and kept; CheckNeedWorker merely hides it when a
  // desk is claimed.
  if (!Ai_Emo_notShelf) {
    engine::GameObject* made = FunctionMerge::Spawn("Ai_Emo2");
    Ai_Emo_notShelf = made ? made->GetComponent<WarriorUI_Emj>() : nullptr;
  } else {
    Ai_Emo_notShelf->gameObject()->SetActive(true);
  }
  if (WarriorUI_Emj* emo = Ai_Emo_notShelf.get(); emo && aiBase_Move)
    emo->ShowWarrior_Emj(aiBase_Move.get(), kNoGoodsEmoticon);
}

bool AIWaiter_Clerk::BeginCarry(int32_t /*shelfIndex*/) {
  checkBubble = 0;
  if (toShelfIndex < 0) return false;
  // Marking the slot as transit keeps forgers from choosing it, since they look for slots in state
  // None.
  if (Area_Store* r = room.get()) r->goodsShelfState[static_cast<size_t>(toShelfIndex)] = GoodsShelfState::transit;
  ToShelf();
  return true;
}

void AIWaiter_Clerk::ToShelf() {
  ChangeState(WorkerState::carry);
  carryState = CarryState::beginCarry;
  Area_Store* r = room.get();
  if (!r) return;
  if (AiMove_Base* c = CustomerAtDesk()) r->ShowChoseShelfGoodsUI(c);
  AiMove_Base* mover = aiBase_Move.get();
  Transform* at = r->shopRoomPath() ? Spot(r->shopRoomPath()->putaway_ToSit, toShelfIndex, "货架位置有误：") : nullptr;
  if (mover && at) mover->SetAiTarget(at, [this](AiMove_Base*) { ArrivedShelf(); });
}

void AIWaiter_Clerk::ArrivedShelf() {
  Area_Store* r = room.get();
  if (!r || toShelfIndex < 0) return;
  Face(-90);
  if (AiMove_Base* mover = aiBase_Move.get()) mover->SetAiAnimator(AiState::lift_up);
  if (Area_Store_LvCol* looks = r->shopLevelCol()) looks->HideShelfGoods(toShelfIndex);
  // The level has to be read before the slot is emptied, because CreatWeapon builds the item's
  // name from curSwordLevel.
  auto& goods = r->curGoodsData[static_cast<size_t>(toShelfIndex)];
  if (goods) curSwordLevel = goods->level;
  goods.reset();
  r->curGoodsNum -= 1;
  CreatWeapon();
  if (Transform* item = sword.get()) item->gameObject()->SetActive(true);
  // Raised before the walk back so that a move clip chosen from here on is the carrying one.
  curCarryNum += 1;
  ReturnCarry();
}

void AIWaiter_Clerk::ReturnCarry() {
  carryState = CarryState::carry_return;
  Area_Store* r = room.get();
  if (!r) return;
  // The slot is released at pickup, not at the desk, so a forger can reserve it while the clerk
  // walks. ArrivedShelf has already turned away a negative index.
  r->goodsShelfState[static_cast<size_t>(toShelfIndex)] = GoodsShelfState::None;
  AiMove_Base* mover = aiBase_Move.get();
  Transform* at = r->shopRoomPath() ? Spot(r->shopRoomPath()->workerPos, curDeskIndex, "店员位置有误：") : nullptr;
  if (mover && at) mover->SetAiTarget(at, [this](AiMove_Base*) { ArrivedDesk(); });
}

void AIWaiter_Clerk::ArrivedDesk() {
  carryState = CarryState::Reception;
  ChangeState(WorkerState::Reception);
  Area_Store* r = room.get();
  ShopRoomSave* save = r ? r->shopRoomSave : nullptr;
  AiMove_Base* c = CustomerAtDesk();
  if (r && save && c) {
    // A clerk without an entry in the save is logged and serves with a countdown of 0.
    const float cd = InRange(save->waiterCd, index) ? save->waiterCd[static_cast<size_t>(index)] : 0;
    if (!InRange(save->waiterCd, index)) engine::Log::Error("店员存档有误：" + std::to_string(index));
    // The skill_3 bonus shortens the countdown by percent: 10 with a bonus of 20 becomes 8.
    r->BeginCd(c, cd * (1 - 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_3)), this);
  }
  Face(90);
  if (save && InRange(save->goodsShelfState, toShelfIndex) && InRange(save->goodsShelf_lv, toShelfIndex)) {
    save->goodsShelfState[static_cast<size_t>(toShelfIndex)] = false;
    save->goodsShelf_lv[static_cast<size_t>(toShelfIndex)] = -1;
  }
  curCarryNum -= 1;
  if (r) r->ShowSitGoods(sword.get(), curDeskIndex);
  // The item now belongs to the desk display, so the clerk drops its reference without despawning
  // it.
  sword.reset();
  if (c) {
    c->ShelvesIsEmptyEnd();
    if (r) r->DemonstratingMerchandise(c);
  }
}

void AIWaiter_Clerk::UpWaiter(float time) {
  const Area_Store* r = room.get();
  const Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  if (!path) return;
  for (const auto& entry : path->StudyingList) {
    AiMove_Base* c = entry.get();
    // Customers are matched by the clerk serving them, so other clerks' countdowns are untouched.
    // A time of 3 takes 6 off the bar.
    if (!c || c->waiter.get() != this) continue;
    AiUISet* ui = c->aiBase_Col.get();
    if (AiBubble* bar = ui ? ui->_aiBubble.get() : nullptr) bar->Cur_CDDownTime -= 2 * time;
  }
}

void AIWaiter_Clerk::CreatWeapon() {
  const Area_Store* r = room.get();
  // The save's id comes first, then the room's, then 0. Id 2 at level 3 asks the pool for
  // "Weapon_2_3_3D".
  const int id = r && r->shopRoomSave ? r->shopRoomSave->id : (r ? r->id : 0);
  engine::GameObject* item =
      FunctionMerge::Spawn("Weapon_" + std::to_string(id) + "_" + std::to_string(curSwordLevel) + "_3D");
  sword = item ? item->transform() : nullptr;
  if (!item) return;
  // The item stays hidden until ArrivedShelf shows it, after it has been placed in the hand.
  item->SetActive(false);
  SetswordPos();
}

Transform* AIWaiter_Clerk::GetWaiterProp() const {
  const AiMove_Base* mover = aiBase_Move.get();
  const Transform* model = mover ? mover->m_modelTrans.get() : nullptr;
  // The holder is the model's third child, so a model with fewer than three gives null.
  return model && model->childCount() > 2 ? model->GetChild(2) : nullptr;
}

void AIWaiter_Clerk::SetswordPos() {
  Transform* item = sword.get();
  if (!item) return;
  // The parent is set first because the position, rotation and scale below are local to it.
  item->SetParent(GetWaiterProp(), true);
  item->setLocalScale(Vector3::one());
  struct Hold {
    Vector3 position;
    Vector3 rotation;
    bool rotate;
    float scale;
  };
  // One row per room id, 1 to 8, read at id - 1. The seventh row sets no angles and gets the
  // identity rotation.
  static const Hold kHolds[8] = {
      {{0.298f, 0.838f, 0.626f}, {15.583f, -87.041f, 88.263f}, true, 1},
      {{0.189f, 0.841f, 0.082f}, {-26.525f, 90, -80.537f}, true, 1},
      {{-0.604f, 0.549f, 0.145f}, {292.438f, 293.043f, 337.16f}, true, 1.5f},
      {{0.19f, 0.252f, -0.004f}, {0, 90, 0}, true, 1.6f},
      {{0, 1.006f, 0}, {0, 90, 0}, true, 1.7f},
      {{-0.07f, 0.75f, 0.07f}, {284.678f, 270, 0}, true, 1.5f},
      {{-0.07f, 0.95f, 0.1f}, {}, false, 1.2f},
      {{0.249f, 0.74f, -0.149f}, {281.653f, 0, 338.959f}, true, 1.5f},
  };
  const Area_Store* r = room.get();
  const int id = r ? r->id : 0;
  // An id outside the table leaves the item at scale one under its holder.
  if (id < 1 || id > 8) return;
  const Hold& hold = kHolds[id - 1];
  item->setLocalPosition(hold.position);
  item->setLocalRotation(hold.rotate ? Quaternion::Euler(hold.rotation) : Quaternion::identity());
  item->setLocalScale(Vector3::one() * hold.scale);
}

}  // namespace Korvel
