// Mathf.Round against the widened float rounded by the library (halves to
// even): the halves, the last fractions below 2^23, the whole floats above,
// signed zeros, infinities and NaN, and a sweep over the float bit patterns.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/format/DotNetRound.h"

namespace {

using Korvel::DotNet::MathfRound;

float Reference(float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x))); }

// Equal bit for bit, or both NaN.
bool Same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

TEST(MathfRoundTest, MatchesTheWidenedRoundHalvesToEven) {
  const float inf = std::numeric_limits<float>::infinity();
  const float cases[] = {0.5f, 1.5f, 2.5f, -0.5f, -2.5f, 0.49999997f, 0.50000006f, -0.3f, 0.0f, -0.0f,
                         8388607.5f, 8388606.5f, -8388607.5f, 8388608.0f, 8388609.0f, 4194303.75f, 4194304.5f,
                         1e-45f, -1e-45f, 3.4028235e38f, -3.4028235e38f, inf, -inf,
                         std::numeric_limits<float>::quiet_NaN()};
  for (float x : cases) EXPECT_TRUE(Same(MathfRound(x), Reference(x))) << x;
  // A stride through every sign, exponent and fraction.
  for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 4099) {
    const float x = std::bit_cast<float>(static_cast<uint32_t>(bits));
    ASSERT_TRUE(Same(MathfRound(x), Reference(x))) << std::hexfloat << x;
  }
}

}  // namespace
