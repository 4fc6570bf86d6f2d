#include "game/core/format/Saturate.h"

#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/util/Log.h"

namespace Korvel {

namespace {
template <class Int>
Int SaturateFloating(double value) {
  constexpr Int lo = std::numeric_limits<Int>::min();
  constexpr Int hi = std::numeric_limits<Int>::max();
  if (std::isnan(value)) {
    engine::Log::Error("数值不是数字，按0处理");
    return 0;
  }
  const double t = std::trunc(value);
  // lo is a power of two, exact as a double; hi + 1 is too.
  if (t < static_cast<double>(lo)) {
    engine::Log::Error(fmt::format("数值超出整数范围，取最小值：{}", value));
    return lo;
  }
  if (t >= -static_cast<double>(lo)) {
    engine::Log::Error(fmt::format("数值超出整数范围，取最大值：{}", value));
    return hi;
  }
  return static_cast<Int>(t);
}

template <class Int>
Int SaturateBig(const BigInt& value) {
  constexpr Int lo = std::numeric_limits<Int>::min();
  constexpr Int hi = std::numeric_limits<Int>::max();
  static const BigInt bigLo = BigIntFromInt64(lo);
  static const BigInt bigHi = BigIntFromInt64(hi);
  if (value < bigLo) {
    engine::Log::Error("大数超出整数范围，取最小值：" + value.get_str());
    return lo;
  }
  if (value > bigHi) {
    engine::Log::Error("大数超出整数范围，取最大值：" + value.get_str());
    return hi;
  }
  if (value.fits_slong_p()) return static_cast<Int>(value.get_si());
  // long narrower than 64 bits: go through the decimal text.
  return static_cast<Int>(std::stoll(value.get_str()));
}
}  // namespace

int32_t SaturateOutOfRangeToInt(double value) { return SaturateFloating<int32_t>(value); }
int64_t SaturateToInt64(double value) { return SaturateFloating<int64_t>(value); }
int32_t SaturateToInt(const BigInt& value) { return SaturateBig<int32_t>(value); }
int64_t SaturateToInt64(const BigInt& value) { return SaturateBig<int64_t>(value); }

int32_t ScaledFactor(float factor, float scale) {
  const float scaled = factor * scale;
  return SaturateToInt(static_cast<double>(scaled));
}

int64_t ScaledFactor64(double factor, double scale) { return SaturateToInt64(factor * scale); }

}  // namespace Korvel
