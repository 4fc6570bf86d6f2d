#pragma once
// A clerk of one shop room, on the pooled "AI_Basic_Waiter" with its mover.
// It watches the room's seats; for a seated customer whose goods are
// reserved on a shelf it claims that desk, fetches the item, carries it back,
// hands it over and starts the service countdown. Idle, it shows bubbles,
// and the first time it finds nothing to serve it goes to its rest spot.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bot/WorkerState.h"
#include "game/tables/sheets/WaiterBase.h"

namespace Korvel {

class Area_Store;
class AIWaiter_Clerk;
class WarriorUI_Emj;

// The clerk's mover.
class AiMove_Waiter : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiMove_Waiter"; }

  engine::Ref<AIWaiter_Clerk> ai_Waiter;
  const WaiterBase_PropertyBase* Waiter_Proper = nullptr;  // kept, not read

  float MoveSpeed() const override;
  void Init(engine::Transform* model) override;
  void SetAiAnimator(AiState state) override;
  void UpWaite() {}
};

class AIWaiter_Clerk : public engine::Component {
 public:
  static constexpr float kStartDelay = 1.0f;
  static constexpr int kNoGoodsEmoticon = 4;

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
  bool gotoShelf = false;  // went to its rest spot; never cleared
  engine::Ref<WarriorUI_Emj> Ai_Emo_notShelf;

  int32_t sitIndex() const { return curDeskIndex; }
  void OnInit(Area_Store* room, engine::Transform* model, int32_t index);
  // With wait the clerk starts after a delay of 1 s, else at once.
  void BeginWoker(bool wait);
  // The decision step: claim a desk, or go to rest and show idle bubbles.
  void CheckNeedWorker();
  void ChangeState(WorkerState state);
  // Whether a shelf slot is set (the argument is not used).
  bool BeginCarry(int32_t shelfIndex);
  // The service of its customer has ended.
  void CDover() { toShelfIndex = -1; }
  // A clerk upgrade: running services of its customers lose 2 x time.
  void UpWaiter(float time);
  void CreatWeapon();
  void SetswordPos();
  engine::Transform* GetWaiterProp() const;
  void RandGotoShelfIndex() { gotoShelf = true; }
  void ParbolicAnimat_weap(engine::Vector3, engine::Vector3, const std::function<void()>& action) { action(); }

  void Update() override;

 private:
  void ToShelf();
  void ArrivedShelf();
  void ReturnCarry();
  void ArrivedDesk();
  void GoRest();
  void ArrivedRest();
  AiMove_Base* CustomerAtDesk() const;
  // A rotation about the vertical axis by the room's column.
  void Face(float oddRooms);
};

}  // namespace Korvel
