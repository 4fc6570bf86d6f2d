/*
 * Prepares a soldier customer and picks its animations. Init runs the base set-up first, then
 * links the body component back to this agent, so SetBodyItem can dress it afterwards.
 * SetAiAnimator reads the sword slot of that same component to choose the run.
 */
#include "game/shop/bot/AiMove_Warrior.h"

#include "engine/util/Log.h"
#include "game/battle/BodyPartsCol.h"

namespace Korvel {

void AiMove_Warrior::Init(engine::Transform* model, bool melee) {
  curCombatNum = 0;
  MeleeWarr = melee;
  Init(model);
}

void AiMove_Warrior::Init(engine::Transform* model) {
  AiMove_Base::Init(model);
  // A new visit starts with an empty WarrInfo, so no room bonuses carry over from earlier use of
  // the object.
  m_RoomSkillBuff = WarrInfo{};
  bodyPartsCol = model ? model->GetComponent<BodyPartsCol>() : nullptr;
  if (BodyPartsCol* body = bodyPartsCol.get()) body->Init(this);
  curCombatNum = 0;
}

void AiMove_Warrior::SetBodyItem(bodyItem slot, int32_t index) {
  if (BodyPartsCol* body = bodyPartsCol.get()) body->SetBodyItem(slot, index);
}

void AiMove_Warrior::SetAiAnimator(AiState state) {
  if (BattleOwnsAnimation()) return;
  switch (state) {
    case AiState::move: {
      if (!curAni_animator) {
        engine::Log::Error("111");
        return;
      }
      if (inRoom) {
        AiMove_Base::SetAiAnimator(state);
        return;
      }
      const BodyPartsCol* body = bodyPartsCol.get();
      // A negative index means an empty slot. Index 0, goods level 1, already counts as a sword
      // and plays "run_1"; a missing body component plays "run".
      const bool noSword = !body || body->bodyItemIndex[static_cast<size_t>(bodyItem::sword)] < 0;
      PlayState(noSword ? "run" : "run_1");
      return;
    }
    case AiState::shopping: PlayState("Idle4"); return;
    default: AiMove_Base::SetAiAnimator(state); return;
  }
}

}  // namespace Korvel
