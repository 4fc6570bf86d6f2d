#pragma once
// A clerk of one shop room, on the pooled "AI_Basic_Waiter" with its mover.
// Here: its set-up and start; serving the seated customers comes with the
// clerks' own work.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bot/WorkerState.h"

namespace Korvel {

class Area_Store;

// The clerk's mover.
class AiMove_Waiter : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiMove_Waiter"; }
};

class AIWaiter_Clerk : public engine::Component {
 public:
  AIWaiter_Clerk() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AIWaiter_Clerk"; }

  engine::Ref<AiMove_Base> aiBase_Move;
  engine::Ref<Area_Store> room;
  WorkerState workerState = WorkerState::idle;
  CarryState carryState = CarryState::idle;
  engine::Ref<engine::Transform> sword;
  int32_t curCarryNum = 0;
  int32_t toShelfIndex = -1;
  int32_t index = 0;         // the clerk's slot in the room, 0 to 2
  int32_t curDeskIndex = 0;  // the desk it serves
  int32_t curSwordLevel = -1;
  bool beginWoke = false;
  bool beginWoke_wait = false;
  float waitDownTime = 0;
  float checkBubble = 0;
  float emjCD = 5;

  int32_t sitIndex() const { return curDeskIndex; }
  void OnInit(Area_Store* room, engine::Transform* model, int32_t index);
  // With wait the clerk starts after a delay of 1 s, else at once.
  void BeginWoker(bool wait);
};

}  // namespace Korvel
