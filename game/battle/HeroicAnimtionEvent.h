#pragma once
// The hero battle's animation-event relay on a model: it forwards the
// clips' events (hits, effects, attack and skill ends, the death's end) to
// the battle unit on the model's parent. A model taken over by a town mover
// loses it; on a model with the monster relay and no unit it removes itself.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Korvel {

class AiBattle_Base;

class HeroicAnimtionEvent : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::string TypeName() const override { return "HeroicAnimtionEvent"; }

  engine::Ref<AiBattle_Base> ai;

  void Onint();
  // Looks for the unit again while none is bound.
  void Update() override;
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  AiBattle_Base* UnitOnParent() const;
};

}  // namespace Korvel
