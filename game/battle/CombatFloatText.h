#pragma once
// The short-lived number over a unit that is hit, missed, blocked or healed:
// a pooled world-canvas object of the template "CombatFloatText", taken
// through FunctionMerge::CombatFloatText. The fights that show numbers give
// it its texts and show operations.
#include "engine/core/Component.h"

namespace Korvel {

class CombatFloatText : public engine::Component {
 public:
  CombatFloatText() { DisableFrameCalls(); }
};

}  // namespace Korvel
