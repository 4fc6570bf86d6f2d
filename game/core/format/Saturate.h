#pragma once
// The one saturating conversion to integers. Out-of-range casts are undefined
// in C++ (and wrap or throw elsewhere), so every float or big-integer value that
// becomes an int goes through here: it truncates toward zero, clamps to the
// type's range and logs when it had to clamp (NaN gives 0).
#include <cstdint>

#include "game/core/numbers/BigInt.h"

namespace Korvel {

// Out-of-range and NaN values: clamped (0 for NaN) and logged.
int32_t SaturateOutOfRangeToInt(double value);
// Inline for the common in-range value: the arena's drift calls it millions
// of times at a start after a long absence.
inline int32_t SaturateToInt(double value) {
  // Both tests fail for NaN; inside them the truncation fits.
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
  return SaturateOutOfRangeToInt(value);
}
int64_t SaturateToInt64(double value);
int32_t SaturateToInt(const BigInt& value);
int64_t SaturateToInt64(const BigInt& value);

// truncate(factor × scale), with the product taken in single precision as the
// fixed-point helpers do (× 1000 for the shop's factors).
int32_t ScaledFactor(float factor, float scale = 1000.0f);
int64_t ScaledFactor64(double factor, double scale = 10000.0);

}  // namespace Korvel
