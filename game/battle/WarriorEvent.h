#pragma once
// The animation-event relay on a body model. Here: its binding to the mover
// on the model's parent; the relayed events come with the rooms' sale cycle
// and the room-combat work.
#include "engine/core/Component.h"

namespace Korvel {

class AiMove_Base;

class WarriorEvent : public engine::Component {
 public:
  WarriorEvent() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarriorEvent"; }

  engine::Ref<AiMove_Base> ai;

  // Binds the relay to the mover on the model's parent.
  void Onint();
};

}  // namespace Korvel
