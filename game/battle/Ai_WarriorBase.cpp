#include "game/battle/Ai_WarriorBase.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/AppConst.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/tables/sheets/SoldierAtkConst.h"

namespace Korvel {

AiMove_Warrior* Ai_WarriorBase::ai() const { return dynamic_cast<AiMove_Warrior*>(aiBase_Move.get()); }

void Ai_WarriorBase::Init() {
  showHitBubble = cloaking = notWeap = beginBattle = beginAtk = isDie = isFought = false;
  atkCD = -1;
  if (!aiBase_Move) {
    for (AiMove_Base* mover : gameObject()->GetComponents<AiMove_Base>())
      if (!dynamic_cast<Ai_WarriorBase*>(mover)) {
        aiBase_Move = mover;
        break;
      }
  }
  if (AiMove_Base* mover = aiBase_Move.get()) {
    mover->ai_Battle = this;
    if (engine::Transform* model = mover->m_modelTrans.get()) animat = model->GetComponent<engine::Animator>();
  }
  battleInfo = BattleInfo{};
  battleInfo.defDrop_parry = SoldierAtkConst_DataGetter::GetDataByIndex(0).BlockRate;
}

void Ai_WarriorBase::NotWeap() {
  notWeap = true;
  notWeap_downTime = 0;
}

void Ai_WarriorBase::ShowWeaps() { notWeap = false; }

void Ai_WarriorBase::Update() {
  if (beginBattle || !notWeap) return;
  AiMove_Base* mover = aiBase_Move.get();
  if (!mover || mover->curChoseGoods) return;
  notWeap_downTime += engine::Time::deltaTime();
  if (notWeap_downTime < static_cast<float>(Const_DataGetter::Data().shoppingWaitTimeout)) return;
  const int32_t roomId = mover->roomIndex + 1;
  AiUISet* bubbles = mover->aiBase_Col.get();
  Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(mover->roomIndex);
  if (room && room->HasFreeGoods()) {
    // Goods are there but none came: it leaves only once it has complained.
    if (!bubbles || !bubbles->ShowBubble(BubbleType::QueueTimeout_Room, roomId)) return;
  } else if (bubbles) {
    bubbles->ShowBubble(BubbleType::low_transaction_speed, roomId);
  }
  mover->shoppingState = ShoppingState::toExit;
  mover->curChoseGoods.reset();
  mover->curChoseGoods_trans.reset();
  if (Area_Store_Path* path = room ? room->shopRoomPath() : nullptr) path->Timeout_exit(mover);
  notWeap = false;
  if (bubbles) bubbles->ShowEmj_Despawn();
}

}  // namespace Korvel
