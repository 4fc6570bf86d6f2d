/*
 * Checks the text forms of amounts, byte sizes and times, and the rounding helpers behind
 * displayed numbers. Amounts are run through both GlobalFunction and FunctionMerge and through
 * several integer types, which must agree. Most cases sit at a limit where the form changes, or on
 * an exact half where the rounding rule decides.
 */
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/support/LogCapture.h"

using Korvel::BigInt;
using Korvel::FunctionMerge;
using Korvel::GlobalFunction;

namespace {

// The power is computed in integers, so it stays exact far beyond 64 bits.
BigInt Pow10(unsigned n) {
  BigInt v;
  mpz_ui_pow_ui(v.get_mpz_t(), 10, n);
  return v;
}

struct AmountCase {
  BigInt amount;
  const char* text;
};

TEST(NumberExtensionTest, AmountsThroughEveryFormAndBothHomes) {
  // Below 10,000 and for negative amounts the digits are just grouped. K shows whole numbers; from
  // M on, fewer than ten units get two decimals. The unit is chosen before rounding, so 999,999
  // becomes 1000K rather than 1.00M, and 9,999,000 becomes 10.00M. Past v there is no further
  // unit, so the number in front grows.
  const std::vector<AmountCase> cases = {
      {0, "0"},
      {9999, "9,999"},
      {10000, "10K"},
      {15500, "16K"},
      {999999, "1000K"},
      {1000000, "1.00M"},
      {1125000, "1.13M"},  // exact half: away from zero
      {1500000, "1.50M"},
      {9999000, "10.00M"},
      {12345678, "12M"},
      {BigInt("1234567890"), "1.23B"},
      {-12345, "-12,345"},
      {-5000000, "-5,000,000"},
      {BigInt("-1000000000000000000000"), "-1,000,000,000,000,000,000,000"},
      {Pow10(66), "1000v"},
      {Pow10(70), "10000000v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount.get_str());
    EXPECT_EQ(GlobalFunction::NumberExtension(c.amount), c.text);
    EXPECT_EQ(FunctionMerge::NumberExtension(c.amount), c.text);
    // get_si would cut off a larger value, so the narrower overloads are tried only where the
    // amount fits.
    if (c.amount.fits_slong_p()) {
      EXPECT_EQ(GlobalFunction::NumberExtension(int64_t{c.amount.get_si()}), c.text);
      EXPECT_EQ(FunctionMerge::NumberExtension(int64_t{c.amount.get_si()}), c.text);
    }
    if (c.amount.fits_sint_p()) {
      EXPECT_EQ(GlobalFunction::NumberExtension(int32_t(c.amount.get_si())), c.text);
    }
  }
}

TEST(NumberExtensionTest, EveryUnitStepUpToTheLastSuffix) {
  const char* units[] = {"K", "M", "B", "T", "q", "Q", "s", "S", "o", "N", "d",
                         "U", "D", "Td", "qd", "Qd", "sd", "Sd", "od", "Nd", "v"};
  for (unsigned i = 1; i <= 21; ++i) {
    SCOPED_TRACE(i);
    const std::string u = units[i - 1];
    EXPECT_EQ(GlobalFunction::NumberExtension(BigInt(123) * Pow10(3 * i)), "123" + u);
    // 456 × 10^(3i-1) is 45.6 units, which rounds to 46.
    EXPECT_EQ(GlobalFunction::NumberExtension(BigInt(456) * Pow10(3 * i - 1)), "46" + u);
    // K is left out because 15 × 10^2 = 1500 is below 10,000 and is written without a unit.
    if (i >= 2) {
      EXPECT_EQ(GlobalFunction::NumberExtension(BigInt(15) * Pow10(3 * i - 1)), "1.50" + u);
    }
  }
  // The amount goes through a double and is divided by 1000 step by step, so
  // an exact power can land just below the unit (as it always has).
  EXPECT_EQ(GlobalFunction::NumberExtension(Pow10(39)), "1000U");
}

TEST(NumberExtensionTest, NumberExtension2AndByteSizes) {
  EXPECT_EQ(GlobalFunction::NumberExtension2(999999), "999,999");
  // From one million on, this form drops the separators.
  EXPECT_EQ(GlobalFunction::NumberExtension2(1000000), "1000000");
  EXPECT_EQ(GlobalFunction::NumberExtension2(-1234), "-1,234");
  EXPECT_EQ(Korvel::NumberText::CoverByteToUnit(1023), "1023 Bytes");
  EXPECT_EQ(Korvel::NumberText::CoverByteToUnit(1536), "1.50 KB");
  // 3 × 2^29 bytes is 1.5 × 2^30, hence 1.50 GB with steps of 1024.
  EXPECT_EQ(Korvel::NumberText::CoverByteToUnit(int64_t{3} << 29), "1.50 GB");
  EXPECT_EQ(Korvel::NumberText::CoverByteToUnit(int64_t{1} << 62), "4.00 EB");
}

TEST(TimeToStringTest, MinutesUntil3660ThenHours) {
  // The change to hours comes at 3660 s, not 3600, so 3600 still reads 60:00. Hours run on past 24
  // and may take three digits.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},      {59, "00:59"},      {61, "01:01"},      {3599, "59:59"},     {3600, "60:00"},
      {3659, "60:59"},   {3660, "01:01:00"}, {86399, "23:59:59"}, {90061, "25:01:01"}, {360000, "100:00:00"},
  };
  for (auto [seconds, text] : cases) {
    EXPECT_EQ(FunctionMerge::TimeToString(seconds), text) << seconds;
    // Adding 0.9 s must not alter the text, so the float form drops the fraction instead of
    // rounding.
    EXPECT_EQ(FunctionMerge::TimeToString(static_cast<float>(seconds) + 0.9f), text) << seconds;
  }
}

TEST(RoundingTest, CorrectFloatHalvesToEvenInSinglePrecision) {
  // 2.5 goes down to 2 and 3.5 up to 4, since a half goes to the even neighbour.
  EXPECT_EQ(FunctionMerge::CorrectFloat(2.5f, 0), 2.0f);
  EXPECT_EQ(FunctionMerge::CorrectFloat(3.5f, 0), 4.0f);
  EXPECT_EQ(FunctionMerge::CorrectFloat(-2.5f, 0), -2.0f);
  EXPECT_EQ(FunctionMerge::CorrectFloat(1.26f, 1), 1.3f);
  EXPECT_EQ(FunctionMerge::CeilToInt(1.2f), 2);
  EXPECT_EQ(FunctionMerge::CeilToInt(-1.2f), -1);
}

TEST(RoundingTest, ConvertTwoDecimalRoundsTheSevenDigitDecimal) {
  using Korvel::MathExtension;
  // 0.35f is 0.3499999940...; as a 7-digit decimal it is 0.35, a half.
  EXPECT_EQ(MathExtension::ConvertOneDecimal(0.35f), 0.4f);
  EXPECT_EQ(MathExtension::ConvertOneDecimal(0.25f), 0.2f);
  // As decimals both 2.675 and 2.665 are halves at the third place, so the even last digit wins:
  // 2.68 and 2.66.
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(2.675f, 2), 2.68f);
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(2.665f, 2), 2.66f);
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(-1.005f, 2), -1.0f);
  // Eight digits do not fit into seven, so the value itself is rounded to 12345680.
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(12345678.0f, 2), 12345680.0f);
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(0.0f, 2), 0.0f);
  // The double nearest to 2.675 lies slightly below it, yet the result is that of the exact half.
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(2.675), 2.68f);
  EXPECT_EQ(MathExtension::ConvertTwoDecimal(0.125), 0.12f);
}

}  // namespace
