#pragma once
// A room monster that warriors fight. Here: what a customer's target needs;
// the monster's combat comes with the room-combat work.
#include "engine/core/Component.h"

namespace Korvel {

class Ai_Enemy : public engine::Component {
 public:
  Ai_Enemy() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Ai_Enemy"; }
  bool m_die = false;
};

}  // namespace Korvel
