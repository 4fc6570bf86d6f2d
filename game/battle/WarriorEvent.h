#pragma once
// The animation-event relay on a body model: it hands each event of the
// model's clips to its receiver: the fighting events (hits, attack ends, the
// death's end, "Sad") to the mover's fighting component, and the shop events
// of a customer's victory clip to the room it shops in, which end its
// purchase. The workers' events come with the workers' work.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Korvel {

class AiMove_Base;
class AIWaiter_Timberjack;
class Ai_WarriorBase;

class WarriorEvent : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  WarriorEvent() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarriorEvent"; }

  engine::Ref<AiMove_Base> ai;
  engine::Ref<AIWaiter_Timberjack> timberjack;  // found at the first swing

  // Binds the relay to the mover on the model's parent.
  void Onint();
  // The purchased piece is put on: the room applies it to the customer's numbers.
  void ChangeBody();
  // The victory clip's end: the room ends the purchase.
  void victory();
  // A strike of a forger's forging clip.
  void SetFuMoEff();
  // The end of a timberjack's swing.
  void AtkAnimatEnd();

  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  Ai_WarriorBase* Fighter() const;
};

}  // namespace Korvel
