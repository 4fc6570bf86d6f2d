/*
 * Checks the engine's Random: two generators with equal seeds replay one sequence, and repeated
 * draws stay within their integer and float ranges.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/util/Random.h"

using engine::Random;

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDifferent) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    differs |= x != c.NextU64();
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesHoldTheirEnds) {
  Random r(7);
  std::set<int> halfOpen, closed;
  for (int i = 0; i < 2000; ++i) {
    int h = r.IntHalfOpen(-2, 3);
    int c = r.IntClosed(-2, 3);
    ASSERT_GE(h, -2);
    ASSERT_LT(h, 3);
    ASSERT_GE(c, -2);
    ASSERT_LE(c, 3);
    halfOpen.insert(h);
    closed.insert(c);
    float f = r.FloatHalfOpen(0, 100);
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 100.0f);
  }
  // From -2 to 3 the half-open range has five values (-2 to 2) and the closed one six; 2000 draws
  // make missing one practically impossible.
  EXPECT_EQ(halfOpen.size(), 5u);
  EXPECT_EQ(closed.size(), 6u);
  // An empty or reversed range yields its first argument.
  EXPECT_EQ(r.IntHalfOpen(5, 5), 5);
  EXPECT_EQ(r.IntHalfOpen(5, 1), 5);
  EXPECT_EQ(r.IntClosed(INT32_MIN, INT32_MIN), INT32_MIN);
  int wide = r.IntClosed(INT32_MIN, INT32_MAX);
  (void)wide;  // the full span must not overflow
}
