#include "game/battle/Ai_WarriorBase.h"

#include "engine/core/GameObject.h"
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

void Ai_WarriorBase::Update() {}

}  // namespace Korvel
