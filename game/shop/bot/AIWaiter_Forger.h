#pragma once
// A forger at one forge bed of a shop room, on the pooled "AI_Basic_Forge"
// with its mover. Here: its set-up; forging and carrying come with the
// forgers' own work.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bot/WorkerState.h"

namespace Korvel {

class Area_Store;

// The forger's mover.
class AiMove_Forger : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiMove_Forger"; }
};

class AIWaiter_Forger : public engine::Component {
 public:
  AIWaiter_Forger() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AIWaiter_Forger"; }

  engine::Ref<AiMove_Base> aiBase_Move;
  engine::Ref<Area_Store> room;
  WorkerState workerState = WorkerState::idle;
  int32_t curCarryNum = 0;
  int32_t curMakeNum = 0;
  int32_t index = 0;  // the forger's bed
  int32_t toShelfIndex = -1;
  int32_t CurSwordLv = 0;
  engine::Ref<engine::Transform> forgeSword_pos;
  bool startCD = false;

  int32_t m_index() const { return index; }
  void OnInit(Area_Store* room, engine::Transform* model, int32_t index);
  // The room's twice-a-second poll, and the celebration's speed-up and its
  // end; forging comes with the forgers' own work.
  void UpdateCheck() {}
  void AddSpeed() {}
  void AddSpeedEnd() {}
};

}  // namespace Korvel
