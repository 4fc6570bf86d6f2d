#pragma once
// Rounding, size text and the weighted random index.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/numbers/NumberText.h"
#include "game/core/numbers/Rounding.h"

namespace Korvel {

class MathExtension {
 public:
  MathExtension() = delete;

  static float ConvertTwoDecimal(float t, int keepNum) { return Rounding::ConvertTwoDecimal(t, keepNum); }
  static float ConvertOneDecimal(float t) { return Rounding::ConvertOneDecimal(t); }
  static float ConvertTwoDecimal(double t) { return Rounding::ConvertTwoDecimal(t); }
  static std::string CoverByteToUnit(int64_t byteLength) { return NumberText::CoverByteToUnit(byteLength); }
};

}  // namespace Korvel
