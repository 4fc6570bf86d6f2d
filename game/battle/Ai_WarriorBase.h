#pragma once
// The fighting side of a customer: Ai_Soldier for a melee customer,
// AIWaiter_Sagittary for a ranged one. Here: its set-up, its numbers and the
// wait for goods at the desk with its time-out; attacks, hits and death come
// with the room-combat work.
#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/BattleInfo.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class AiMove_Warrior;

class Ai_WarriorBase : public AiMove_Base {
 public:
  std::string TypeName() const override { return "Ai_WarriorBase"; }

  engine::Ref<AiMove_Base> aiBase_Move;
  bool showHitBubble = false;
  bool cloaking = false;
  bool beginBattle = false;
  bool beginAtk = false;
  bool isDie = false;
  bool isFought = false;
  int32_t battleRoomIndex = 0;
  BattleInfo battleInfo;
  float atkCD = -1;
  engine::Ref<engine::Animator> animat;
  bool notWeap = false;
  float notWeap_downTime = 0;
  engine::Vector3 MonsterPos;

  // The mover as a customer, or none for another kind of mover.
  AiMove_Warrior* ai() const;

  // Resets the battle state and binds to the mover on the same object.
  virtual void Init();
  // The desk shows the no-goods sign: the wait for goods starts.
  virtual void NotWeap();
  // Goods were chosen: the wait stops.
  virtual void ShowWeaps();

  // The wait for goods at the desk: after the constants' time-out without
  // goods the customer complains and leaves its seat.
  void Update() override;
};

class Ai_Soldier : public Ai_WarriorBase {
 public:
  std::string TypeName() const override { return "Ai_Soldier"; }
};

class AIWaiter_Sagittary : public Ai_WarriorBase {
 public:
  std::string TypeName() const override { return "AIWaiter_Sagittary"; }
};

}  // namespace Korvel
