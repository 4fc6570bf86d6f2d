#pragma once
// A room boss's reward box, standing at its room once the boss is beaten.
// Its placing and claiming come with the room combat's own work.
#include "engine/core/Component.h"

namespace Korvel {

class BossBox : public engine::Component {
 public:
  BossBox() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BossBox"; }
};

}  // namespace Korvel
