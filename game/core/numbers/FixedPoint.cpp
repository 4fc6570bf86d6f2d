/*
 * Applies fractional factors to big integers by turning the factor into a scaled integer, doing
 * the arithmetic exactly and dividing the scale out again. Ratios of two big integers instead go
 * through ScaledRatio, which shrinks both until they suit single precision. Division by a factor
 * that scales to zero is logged and gives 0.
 */
#include "game/core/numbers/FixedPoint.h"

#include <cmath>
#include <limits>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/core/format/Saturate.h"

namespace Korvel::FixedPoint {

namespace {
// Mathf.Approximately(value, 0).
bool ApproximatelyZero(float value) {
  // The relative term is smaller than a itself, so in effect only the tiny absolute threshold
  // decides.
  const float a = std::fabs(value);
  return a < std::max(1e-6f * a, std::numeric_limits<float>::denorm_min() * 8);
}

// Each pass divides the original values by a larger power of ten, dropping the digits below it.
// For 1,234,567 over 1,000 the loop stops at t = 100 with 12,345 and 10, giving 1234.5. A negative
// numerator passes the test at once, unscaled.
float ScaledRatio(const BigInt& divisor, const BigInt& dividend) {
  BigInt t = 1;
  for (int i = 0; i < 102; ++i) {
    BigInt num = divisor / t;
    if (num <= 100000) {
      const float a = static_cast<float>(BigIntToDouble(num));
      const float b = static_cast<float>(BigIntToDouble(dividend / t));
      return a / b;
    }
    t *= 10;
  }
  engine::Log::Error("计算有误");
  return 0;
}
}  // namespace

BigInt Multiplication(const BigInt& multip1, float multip2) {
  BigInt product = multip1 * ScaledFactor(multip2);
  // Truncates toward zero: 7 times 1.5 becomes 10,500 / 1000 = 10, and -7 gives -10.
  mpz_tdiv_q_ui(product.get_mpz_t(), product.get_mpz_t(), 1000);
  return product;
}

BigInt AddOperation(const BigInt& ad1, float ad2) {
  // The fraction joins before the truncation, so 5 plus -0.5 is 4500 / 1000 = 4.
  BigInt sum = ad1 * 1000 + ScaledFactor(ad2);
  mpz_tdiv_q_ui(sum.get_mpz_t(), sum.get_mpz_t(), 1000);
  return sum;
}

BigInt DivisionMethod(const BigInt& divisor, float dividend) {
  // A small nonzero divisor can also scale to 0: 0.0004 does, and takes the same branch as zero.
  const int32_t scaled = ApproximatelyZero(dividend) ? 0 : ScaledFactor(dividend);
  if (scaled == 0) {
    engine::Log::Error("除0");
    return 0;
  }
  return BigInt(divisor * 1000) / scaled;
}

float DivisionMethod(const BigInt& divisor, const BigInt& dividend) { return ScaledRatio(divisor, dividend); }

float DivisionMethod_getFloat(const BigInt& divisor, float dividend) {
  // GMP cannot convert NaN or infinity, so they must be turned away before mpz_set_d.
  if (!std::isfinite(dividend)) {
    engine::Log::Error("除数不是有限数");
    return 0;
  }
  BigInt whole;
  mpz_set_d(whole.get_mpz_t(), static_cast<double>(dividend));  // truncates
  return ScaledRatio(divisor, whole);
}

BigInt Range_BigInt(BigInt min, const BigInt& max) {
  if (min < 0 || max < 0) {
    engine::Log::Error("为负数");
    return 0;
  }
  BigInt spanBig = max - min;
  const int32_t span = spanBig > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                      : SaturateToInt(spanBig);
  auto& random = engine::Random::Global();
  const int steps = random.IntHalfOpen(0, 10);
  // The span stays that of the original bounds while min climbs, so each step is checked before it
  // is added. From 10 to 20, draws of 6 and 7 reach 16 and then stop there, as 23 exceeds 20. Zero
  // steps return min itself.
  for (int i = 0; i < steps; ++i) {
    const int b = random.IntHalfOpen(0, span);
    if (min + b > max) return min;
    min += b;
  }
  return min;
}

namespace {
BigInt MultiplyScaled(const BigInt& self, int64_t scaled) {
  BigInt product = self * BigIntFromInt64(scaled);
  mpz_tdiv_q_ui(product.get_mpz_t(), product.get_mpz_t(), 10000);
  return product;
}
BigInt DividScaled(const BigInt& self, int64_t scaled) {
  if (scaled == 0) {
    engine::Log::Error("除0");
    return 0;
  }
  // Scaling up before dividing keeps the factor's decimals: 10 by 2.5 is 100,000 / 25,000 = 4.
  BigInt q = self * 10000;
  mpz_tdiv_q(q.get_mpz_t(), q.get_mpz_t(), BigIntFromInt64(scaled).get_mpz_t());
  return q;
}
}  // namespace

BigInt Multiply(const BigInt& self, float number) {
  // The product is formed in single precision before widening, so this overload and the double one
  // can differ slightly for the same decimal factor.
  return MultiplyScaled(self, SaturateToInt64(static_cast<double>(number * 10000.0f)));
}
BigInt Multiply(const BigInt& self, double number) { return MultiplyScaled(self, SaturateToInt64(number * 10000.0)); }
BigInt Divid(const BigInt& self, float number) {
  return DividScaled(self, SaturateToInt64(static_cast<double>(number * 10000.0f)));
}
BigInt Divid(const BigInt& self, double number) { return DividScaled(self, SaturateToInt64(number * 10000.0)); }

}  // namespace Korvel::FixedPoint
