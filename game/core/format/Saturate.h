#pragma once
// The one saturating conversion to integers. Out-of-range casts are undefined
// in C++ (and wrap or throw elsewhere), so every float or big-integer value that
// becomes an int goes through here: it truncates toward zero, clamps to the
// type's range and logs when it had to clamp (NaN gives 0).
#include <cstdint>

#include "game/core/numbers/BigInt.h"

namespace Korvel {

int32_t SaturateToInt(double value);
int64_t SaturateToInt64(double value);
int32_t SaturateToInt(const BigInt& value);
int64_t SaturateToInt64(const BigInt& value);

// truncate(factor × scale), with the product taken in single precision as the
// fixed-point helpers do (× 1000 for the shop's factors).
int32_t ScaledFactor(float factor, float scale = 1000.0f);
int64_t ScaledFactor64(double factor, double scale = 10000.0);

}  // namespace Korvel
