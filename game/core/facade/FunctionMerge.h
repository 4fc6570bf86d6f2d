#pragma once
// The facade through which subsystems reach screens, the pool, assets and
// sounds. Its amount and time texts share one implementation with
// GlobalFunction's (game/core/numbers).
#include <cstdint>
#include <string>

#include "game/core/numbers/BigInt.h"
#include "game/core/numbers/NumberText.h"
#include "game/core/numbers/Rounding.h"
#include "game/core/numbers/TimeText.h"

namespace Korvel {

class FunctionMerge : public NumberText::AmountTextForms {
 public:
  FunctionMerge() = delete;

  static std::string TimeToString(int32_t time) { return TimeText::TimeToString(time); }
  static std::string TimeToString(float time) { return TimeText::TimeToString(time); }

  static float CorrectFloat(float value, int keepNum) { return Rounding::CorrectFloat(value, keepNum); }
  static int32_t CeilToInt(float value) { return Rounding::CeilToInt(value); }
};

}  // namespace Korvel
