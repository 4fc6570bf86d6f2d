/*
 * Reproduces decimal rounding on binary floating-point values. A float or double is scaled by a
 * power of ten until its significant digits form an integer, which becomes a mantissa with a
 * decimal scale; rounding then works on that integer, and the result is divided back into a
 * double. Infinities, NaN and values that are too large carry an overflow flag, which the combined
 * functions check before they round.
 */
#include "game/core/format/DotNetRound.h"

#include <bit>
#include <cmath>
#include <string>

namespace Korvel::DotNet {

namespace {
constexpr int kMaxScale = 28;

// Powers of ten as the nearest doubles, 10^0 to 10^80.
const double* DoublePowers10() {
  static double table[81];
  // Parsing the text gives the nearest double, which repeated multiplication would not guarantee
  // for the larger powers. The static initializer runs once, even with several threads.
  static bool made = [] {
    for (int i = 0; i <= 80; ++i) table[i] = std::stod("1e" + std::to_string(i));
    return true;
  }();
  (void)made;
  return table;
}

// 128 bits hold powers up to 10^38; the callers here stay within that.
unsigned __int128 Pow10Int(int n) {
  unsigned __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The shared conversion: `digits` significant digits of |value| (a double),
// with binaryExponent the value's exponent as .NET counts it.
Decimal FromFloating(double value, int binaryExponent, int digits, double upper, double lower) {
  Decimal out;
  if (binaryExponent < -94) return out;  // rounds to zero at any scale
  if (binaryExponent > 96) {
    out.overflow = true;
    return out;
  }
  if (value < 0) {
    out.negative = true;
    value = -value;
  }
  const double* p10 = DoublePowers10();
  // Largest power of ten the value may have: exponent × log10(2), in 16.16 fixed point.
  int power = (digits - 1) - ((binaryExponent * 19728) >> 16);
  double dbl = value;
  // For 0.1f binaryExponent is -3, so power is 6 + 1 = 7 and dbl becomes about 1000000.015. That
  // rounds to 1000000, and dropping the zeros leaves mantissa 1 with scale 1.
  if (power >= 0) {
    if (power > kMaxScale) power = kMaxScale;
    dbl *= p10[power];
  } else if (power != -1 || dbl >= upper) {
    dbl /= p10[-power];
  } else {
    // The estimate asked for one digit too many to be removed. The float 9000000 gets power -1 but
    // is below 1e7, so it already fits in seven digits.
    power = 0;
  }
  // The estimate can also leave one digit too few, which one more factor of ten makes up for.
  if (dbl < lower && power < kMaxScale) {
    dbl *= 10;
    ++power;
  }
  // Round to an integer, halves to even.
  uint64_t mant = static_cast<uint64_t>(static_cast<int64_t>(dbl));
  const double rest = dbl - static_cast<double>(static_cast<int64_t>(mant));
  if (rest > 0.5 || (rest == 0.5 && (mant & 1) != 0)) ++mant;
  if (mant == 0) {
    out.negative = false;
    return out;
  }
  if (power < 0) {
    // The value has more integer digits than were kept, so zeros fill the places behind them; the
    // product must still fit in 96 bits.
    out.mantissa = static_cast<unsigned __int128>(mant) * Pow10Int(-power);
    out.scale = 0;
    if (out.mantissa >> 96) out.overflow = true;
  } else {
    // Drop trailing zeros the scaling brought in.
    while (power > 0 && mant % 10 == 0) {
      mant /= 10;
      --power;
    }
    out.mantissa = mant;
    out.scale = power;
  }
  return out;
}
}  // namespace

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfAway(double value) { return std::round(value); }

Decimal DecimalFromFloat(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  if (biased == 0xFF) {
    Decimal out;
    out.overflow = true;
    return out;
  }
  // Subtracting 126 instead of the usual 127 counts the exponent for a fraction in [0.5, 1), so
  // 1.0f has exponent 1.
  return FromFloating(static_cast<double>(value), biased - 126, 7, 1e7, 1e6);
}

Decimal DecimalFromDouble(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) {
    Decimal out;
    out.overflow = true;
    return out;
  }
  return FromFloating(value, biased - 1022, 15, 1e15, 1e14);
}

Decimal Round(const Decimal& d, int decimals) {
  if (decimals < 0) decimals = 0;
  if (d.overflow || d.scale <= decimals) return d;
  Decimal out = d;
  const unsigned __int128 divisor = Pow10Int(d.scale - decimals);
  unsigned __int128 q = d.mantissa / divisor;
  const unsigned __int128 r = d.mantissa % divisor;
  const unsigned __int128 half = divisor / 2;
  // The divisor is a power of ten from 10 up, so half is exact. 2.345 to two decimals gives q =
  // 234 and r = 5, a tie, and the even 234 stays: 2.34.
  if (r > half || (r == half && (q & 1) != 0)) ++q;
  out.mantissa = q;
  out.scale = decimals;
  if (q == 0) out.negative = false;
  return out;
}

double ToDouble(const Decimal& d) {
  const uint64_t low = static_cast<uint64_t>(d.mantissa);
  const uint64_t high = static_cast<uint64_t>(d.mantissa >> 64);
  // The factor is 2^64, which puts the upper half of the mantissa back in place.
  double dbl = (static_cast<double>(low) + static_cast<double>(high) * 18446744073709551616.0) / DoublePowers10()[d.scale];
  return d.negative ? -dbl : dbl;
}

float ToFloat(const Decimal& d) { return static_cast<float>(ToDouble(d)); }

float RoundThroughDecimal(float t, int decimals) {
  const Decimal d = DecimalFromFloat(t);
  if (d.overflow) return t;
  return ToFloat(Round(d, decimals));
}

float RoundThroughDecimal(double t, int decimals) {
  const Decimal d = DecimalFromDouble(t);
  if (d.overflow) return static_cast<float>(t);
  return ToFloat(Round(d, decimals));
}

}  // namespace Korvel::DotNet
