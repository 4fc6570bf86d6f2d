/*
 * Pins down how numbers become text and how wide values are squeezed into integers or doubles.
 * Most cases sit on a boundary: exact halves, the switch to exponent form, the ends of the integer
 * ranges and the last bit of a double. Bad formats and out-of-range values do not throw; they give
 * a fallback result and a log line. The tests therefore count log lines as well, and those counts
 * add up over the life of one LogCapture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/format/CompositeFormat.h"
#include "game/core/format/NumberFormat.h"
#include "game/core/format/Saturate.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

TEST(CompositeFormatTest, PlaceholdersWithFormatsAndAlignment) {
  // D pads to a minimum and cuts nothing, so 123 stays whole under D2, and the sign is not counted
  // as a digit. F rounds exact halves away from zero: 1.125 becomes 1.13 and -1.125 becomes -1.13.
  // The pattern 0.## follows another rule: the double for 2.005 lies slightly under the half, yet
  // 2.01 is expected. A positive width pads on the left, a negative one on the right.
  const std::pair<std::string, std::string> cases[] = {
      {CompositeFormat("{0}", {7}), "7"},
      {CompositeFormat("{1}-{0}", {"a", "b"}), "b-a"},
      {CompositeFormat("{0:D2}:{1:D2}", {5, 123}), "05:123"},
      {CompositeFormat("{0:D3}", {-5}), "-005"},
      {CompositeFormat("{0:N0}", {1234567}), "1,234,567"},
      {CompositeFormat("{0:N0}", {BigInt("-12345678901234567890")}), "-12,345,678,901,234,567,890"},
      {CompositeFormat("{0:N}", {1234.5}), "1,234.50"},
      {CompositeFormat("{0:F2}", {1.125}), "1.13"},
      {CompositeFormat("{0:F2}", {-1.125}), "-1.13"},
      {CompositeFormat("{0:F2}", {1.005}), "1.00"},  // 1.005 is below the half in binary
      {CompositeFormat("{0:F0}", {2.5}), "3"},
      {CompositeFormat("{0:F1}", {0.25f}), "0.3"},
      {CompositeFormat("{0:F2}", {3}), "3.00"},
      {CompositeFormat("{0:#,##0}", {-1234}), "-1,234"},
      {CompositeFormat("{0:0.00}", {2.5f}), "2.50"},
      {CompositeFormat("{0:0.##}", {2.005}), "2.01"},
      {CompositeFormat("{0:00}", {7}), "07"},
      {CompositeFormat("{0,5}|{1,-4}|", {7, "ab"}), "    7|ab  |"},
      {CompositeFormat("{{0}} {0}", {1}), "{0} 1"},
      {CompositeFormat("{0} {1}", {true, false}), "True False"},
      {CompositeFormat("{0}%", {99.5f}), "99.5%"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// Floats and doubles carry their own precision, so 123456789.0f needs eight digits. Exponent form
// begins between 0.0001 and 0.00001 at the small end, has been reached by 1E+15 for doubles, and
// writes at least two exponent digits.
TEST(CompositeFormatTest, DefaultTextOfFloatsIsTheShortestRoundTrip) {
  EXPECT_EQ(FormatArg(0.1f).ToString(), "0.1");
  EXPECT_EQ(FormatArg(1.1f * 3).ToString(), "3.3000002");
  EXPECT_EQ(FormatArg(0.1 + 0.2).ToString(), "0.30000000000000004");
  EXPECT_EQ(FormatArg(123456789.0f).ToString(), "1.2345679E+08");
  EXPECT_EQ(FormatArg(1234567.0f).ToString(), "1234567");
  EXPECT_EQ(FormatArg(1e15).ToString(), "1E+15");
  EXPECT_EQ(FormatArg(0.00001).ToString(), "1E-05");
  EXPECT_EQ(FormatArg(0.0001).ToString(), "0.0001");
  EXPECT_EQ(FormatArg(-2.0).ToString(), "-2");
  EXPECT_EQ(FormatArg(std::numeric_limits<double>::infinity()).ToString(), "Infinity");
}

TEST(CompositeFormatTest, TooFewArgumentsKeepThePlaceholderAndLog) {
  korvel::test::LogCapture log;
  // Index 2 has no argument, so that placeholder stays with its format part while {0} is still
  // filled in.
  EXPECT_EQ(CompositeFormat("{0} and {2:D2}", {"a", "b"}), "a and {2:D2}");
  EXPECT_EQ(log.Count("格式文本的参数不足"), 1);
  EXPECT_EQ(CompositeFormat("{0}", std::vector<FormatArg>{}), "{0}");
  EXPECT_EQ(log.Count("格式文本的参数不足"), 2);
}

TEST(CompositeFormatTest, BadBracesAreLoggedAndKept) {
  korvel::test::LogCapture log;
  EXPECT_EQ(CompositeFormat("a}b", {1}), "a}b");
  EXPECT_EQ(CompositeFormat("{x} {0", {1}), "{x} {0");
  // One capture covers both calls, so 4 is their sum. The shorter search text matches any message
  // that contains it, including the one for missing arguments.
  EXPECT_EQ(log.Count("格式文本"), 4);
}

TEST(SaturateTest, FloatAndBigIntegerConversions) {
  korvel::test::LogCapture log;
  EXPECT_EQ(SaturateToInt(2147483647.0), 2147483647);
  // The fraction is cut off before the range test, so this becomes exactly the lowest int and is
  // not logged, as the count of 0 below confirms.
  EXPECT_EQ(SaturateToInt(-2147483648.9), -2147483648LL);
  EXPECT_EQ(SaturateToInt(-7.9), -7);
  EXPECT_EQ(log.Count("整数范围"), 0);
  EXPECT_EQ(SaturateToInt(2147483648.0), 2147483647);
  EXPECT_EQ(SaturateToInt(-1e300), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SaturateToInt64(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
  // One line for each of the four calls above, infinity included; each result is the end of the
  // range nearest to the value.
  EXPECT_EQ(log.Count("数值超出整数范围"), 4);
  EXPECT_EQ(SaturateToInt(BigInt("123456")), 123456);
  EXPECT_EQ(SaturateToInt(BigInt("100000000000000000000")), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SaturateToInt(BigInt("-2147483649")), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SaturateToInt64(BigInt("-9223372036854775808")), std::numeric_limits<int64_t>::min());
  // Two of the four big integers are out of range. 123456 fits, and the lowest 64-bit value is
  // itself still valid, so neither is logged.
  EXPECT_EQ(log.Count("大数超出整数范围"), 2);
  // 0.3333 times 1000 is 333.3, which comes out as 333.
  EXPECT_EQ(ScaledFactor(0.3333f), 333);
}

TEST(BigIntTest, ToDoubleRoundsToNearestEven) {
  // From 2^53 on, doubles are 2 apart, so odd integers lie exactly halfway between two of them.
  // Adding 1 goes down to 2^53 and adding 3 goes up to 2^53 + 4, since those neighbours have even
  // significands.
  const BigInt two53 = BigInt(1) << 53;
  EXPECT_EQ(BigIntToDouble(two53 + 1), 9007199254740992.0);
  EXPECT_EQ(BigIntToDouble(two53 + 3), 9007199254740996.0);
  EXPECT_EQ(BigIntToDouble(-(two53 + 3)), -9007199254740996.0);
  EXPECT_EQ(BigIntToDouble((BigInt(1) << 200) + 1), std::ldexp(1.0, 200));
  // 2^1024 is just past the largest finite double, so the result is infinity and not a clamped
  // value.
  EXPECT_TRUE(std::isinf(BigIntToDouble(BigInt(1) << 1024)));
  BigInt v;
  // A sign and leading zeros are accepted; exponent notation and a lone sign are refused.
  EXPECT_TRUE(TryParseBigInt("-0012", v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(TryParseBigInt("1e5", v));
  EXPECT_FALSE(TryParseBigInt("-", v));
}

}  // namespace
