/*
 * Checks the GlobalFunction arithmetic that mixes big integers with floats. The float is scaled to
 * a whole number, thousandths in GlobalFunction and ten-thousandths in the FixedPoint functions,
 * and the rest is integer work that truncates toward zero. Bad input gives a defined result plus a
 * log entry, so the tests check both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/global/GlobalFunction.h"
#include "tests/support/EngineTest.h"

using Korvel::BigInt;
using Korvel::GlobalFunction;

namespace {

class FixedPointTest : public korvel::test::EngineTest {};

TEST_F(FixedPointTest, MultiplicationTruncatesTheScaledFactorAndTheQuotient) {
  EXPECT_EQ(GlobalFunction::Multiplication(1000, 1.5f), 1500);
  // 0.3333 scales to 333, and 7 × 333 = 2331, which divided by 1000 gives 2; the negative case
  // gives -2, not -3.
  EXPECT_EQ(GlobalFunction::Multiplication(7, 0.3333f), 2);
  EXPECT_EQ(GlobalFunction::Multiplication(-7, 0.3333f), -2);
  EXPECT_EQ(GlobalFunction::Multiplication(BigInt("1000000000000000000000000000000"), 1.5f),
            BigInt("1500000000000000000000000000000"));
  EXPECT_EQ(GlobalFunction::AddOperation(5, 1.9999f), 6);
  // The exact sum -4.5 becomes -4, so truncation is applied to the sum and not to 0.5 beforehand.
  EXPECT_EQ(GlobalFunction::AddOperation(-5, 0.5f), -4);
  EXPECT_FALSE(log_.Contains("整数范围"));
}

TEST_F(FixedPointTest, ScaledFactorBeyondIntSaturatesAndLogs) {
  // 3e6 × 1000 does not fit 32 bits: the factor clamps to 2^31 − 1.
  EXPECT_EQ(GlobalFunction::Multiplication(1000, 3e6f), 2147483647);
  EXPECT_EQ(GlobalFunction::Multiplication(1000, -3e6f), -2147483648L);
  EXPECT_EQ(log_.Count("数值超出整数范围"), 2);
  // NaN has no side to saturate to, so it counts as 0 and gets its own message.
  EXPECT_EQ(GlobalFunction::Multiplication(1000, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_TRUE(log_.Contains("数值不是数字"));
}

TEST_F(FixedPointTest, DivisionByFloat) {
  EXPECT_EQ(GlobalFunction::DivisionMethod(BigInt(100), 2.5f), 40);
  EXPECT_EQ(GlobalFunction::DivisionMethod(BigInt(100), 0.0f), 0);
  EXPECT_EQ(log_.Count("除0"), 1);
  // Non-zero but scales to 0.
  EXPECT_EQ(GlobalFunction::DivisionMethod(BigInt(100), 0.0004f), 0);
  EXPECT_EQ(log_.Count("除0"), 2);
}

TEST_F(FixedPointTest, ScaledRatioOfBigIntegers) {
  EXPECT_EQ(GlobalFunction::DivisionMethod(BigInt(500), BigInt(1000)), 0.5f);
  EXPECT_TRUE(std::isinf(GlobalFunction::DivisionMethod(BigInt("1000000000000"), BigInt(3))));
  EXPECT_EQ(GlobalFunction::DivisionMethod_getFloat(BigInt(10), 2.5f), 5.0f);
  // No power of ten up to 10^101 brings 10^120 to 100,000.
  BigInt huge;
  // GMP writes the exact power straight into huge, without going through a double.
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 120);
  EXPECT_EQ(GlobalFunction::DivisionMethod(huge, BigInt(1)), 0.0f);
  EXPECT_TRUE(log_.Contains("计算有误"));
}

TEST_F(FixedPointTest, RangeBigIntStaysWithinTheBounds) {
  for (int i = 0; i < 200; ++i) {
    BigInt r = GlobalFunction::Range_BigInt(100, 5000);
    ASSERT_GE(r, 100);
    ASSERT_LE(r, 5000);
  }
  EXPECT_EQ(GlobalFunction::Range_BigInt(-1, 5), 0);
  EXPECT_TRUE(log_.Contains("为负数"));
}

TEST_F(FixedPointTest, TenThousandthsExtension) {
  using namespace Korvel::FixedPoint;
  // 0.5 scales to 5000, and 3 × 5000 / 10000 = 1.5 is cut to 1.
  EXPECT_EQ(Multiply(BigInt(3), 0.5f), 1);
  EXPECT_EQ(Multiply(BigInt(10000), 1.5), 15000);
  EXPECT_EQ(Divid(BigInt(3), 1.5), 2);
  // 0.00001 × 10000 = 0.1 is cut to 0, so a divisor that is not zero still ends as a division by
  // zero.
  EXPECT_EQ(Divid(BigInt(3), 0.00001), 0);
  EXPECT_TRUE(log_.Contains("除0"));
}

}  // namespace
