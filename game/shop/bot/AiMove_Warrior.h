#pragma once
// The soldier customer: the base mover plus the equipment slots that are
// dressed room by room, which also choose its run.
#include "game/battle/WarrInfo.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class BodyPartsCol;

class AiMove_Warrior : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiMove_Warrior"; }

  engine::Ref<engine::Transform> arrowPos;
  engine::Ref<engine::Transform> hitEffPos;
  engine::Ref<engine::Transform> atkEffPos;
  WarrInfo m_RoomSkillBuff;
  engine::Ref<BodyPartsCol> bodyPartsCol;

  void Init(engine::Transform* model, bool melee);
  void Init(engine::Transform* model) override;
  // index is the goods level - 1.
  void SetBodyItem(bodyItem slot, int32_t index);
  void SetAiAnimator(AiState state) override;
};

}  // namespace Korvel
