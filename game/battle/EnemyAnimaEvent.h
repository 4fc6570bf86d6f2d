#pragma once
// The animation-event receivers of a monster's body model. EnemyAnimaEvent
// hands each event to the room monster on the model's parent;
// EnemyAnimatGuideAction takes three of them and does nothing with them.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Korvel {

class Ai_Enemy;

class EnemyAnimaEvent : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  EnemyAnimaEvent() { DisableFrameCalls(); }
  std::string TypeName() const override { return "EnemyAnimaEvent"; }

  engine::Ref<Ai_Enemy> ai_monster;

  // Binds to the room monster on the model's parent. Without one, a model
  // that carries the hero battle's receiver is left to that receiver.
  void Onint();

  void Atk1_hit();
  void Atk1_Over();
  void Atk2_Eff();
  void Atk2_hit();
  void Atk2_Over();
  void Atk3_Eff() {}
  void Atk3_hit();
  void Atk3_Over();
  void Die();
  void Appea();

  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  void Forward(void (Ai_Enemy::*op)());
};

class EnemyAnimatGuideAction : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  EnemyAnimatGuideAction() { DisableFrameCalls(); }
  std::string TypeName() const override { return "EnemyAnimatGuideAction"; }

  void Atk2_Eff() {}
  void Atk2_hit() {}
  void Atk2_Over() {}
  void OnAnimationEvent(const engine::AnimationEvent&) override {}
};

}  // namespace Korvel
