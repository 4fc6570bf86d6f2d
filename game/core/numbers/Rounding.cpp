/*
 * Rounds single-precision values, either by scaling with a power of ten or through a decimal
 * conversion.
 */
#include "game/core/numbers/Rounding.h"

#include <cmath>

#include "game/core/format/DotNetRound.h"
#include "game/core/format/Saturate.h"

namespace Korvel::Rounding {

float CorrectFloat(float value, int keepNum) {
  const float p = static_cast<float>(std::pow(10.0, keepNum));
  const float scaled = value * p;
  // With one decimal, 0.25 scales to 2.5, rounds to the even 2 and returns 0.2.
  return DotNet::MathfRound(scaled) / p;
}

// Widening to double is exact, so the ceiling is that of the float itself.
int32_t CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }

float ConvertTwoDecimal(float t, int keepNum) { return DotNet::RoundThroughDecimal(t, keepNum); }

float ConvertOneDecimal(float t) { return ConvertTwoDecimal(t, 1); }

float ConvertTwoDecimal(double t) { return DotNet::RoundThroughDecimal(t, 2); }

}  // namespace Korvel::Rounding
