#pragma once
// The one place for the .NET rounding rules the game's numbers rely on.
//  - Math.Round / Mathf.Round: to the nearest integer, halves to the even one.
//  - decimal rounding: a float becomes a decimal of 7 significant digits (a
//    double one of 15), is rounded to n decimals with halves to the even digit,
//    and comes back through double precision.
// Saved values pass through the decimal form, so its steps are kept exactly.
#include <cmath>
#include <cstdint>

namespace Korvel::DotNet {

// Math.Round(double): halves to even.
double RoundHalfEven(double value);
// Mathf.Round(float): the float widened, rounded halves to even, narrowed.
// Below 2^23 adding and taking away 2^23 rounds the magnitude to the nearest
// integer with halves to even (the sum's unit is 1), exactly as widening and
// rounding would; from 2^23 on every float is whole already. Inline and
// without the library call: the arena's drift rounds millions of values at a
// start after a long absence.
inline float MathfRound(float value) {
  constexpr float kWhole = 8388608.0f;  // 2^23
  const float magnitude = std::fabs(value);
  if (!(magnitude < kWhole)) return value;  // whole, infinite or NaN
  const float rounded = (magnitude + kWhole) - kWhole;
  return std::copysign(rounded, value);
}
// Math.Round(double) with halves away from zero (MidpointRounding.AwayFromZero).
double RoundHalfAway(double value);

// A .NET decimal of at most 28 decimals: sign × mantissa / 10^scale.
struct Decimal {
  bool negative = false;
  unsigned __int128 mantissa = 0;  // at most 96 bits
  int scale = 0;
  bool overflow = false;  // the source was beyond the decimal range
};

// (decimal)float: 7 significant digits, halves to even.
Decimal DecimalFromFloat(float value);
// (decimal)double: 15 significant digits, halves to even.
Decimal DecimalFromDouble(double value);
// Math.Round(decimal, decimals): halves to even.
Decimal Round(const Decimal& d, int decimals);
double ToDouble(const Decimal& d);
// (float)decimal, which goes through double precision.
float ToFloat(const Decimal& d);

// (float)Math.Round((decimal)t, decimals) for a float t. Values beyond the
// decimal range (and NaN) come back unchanged; .NET would throw there.
float RoundThroughDecimal(float t, int decimals);
// The same for a double t, returned in single precision.
float RoundThroughDecimal(double t, int decimals);

}  // namespace Korvel::DotNet
