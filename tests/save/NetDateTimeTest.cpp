// Date arithmetic on saved dates: whole ticks, so a span read back is the span added.
#include <gtest/gtest.h>

#include "game/save/net/NetDateTime.h"

using namespace Korvel;

TEST(NetDateTimeTest, AddSecondsMovesByExactlyTheMilliseconds) {
  // Today's ticks lie past 2^59, where a double steps by 128 ticks.
  const NetDateTime odd = NetDateTime::FromTicks(638'712'345'678'901'237, DateTimeKind::Local);
  struct Case {
    double seconds;
    int64_t ticks;
  } cases[] = {{-4 * 3600.0, -144'000'000'000}, {1.0, 10'000'000}, {0.0004, 0}, {0.0006, 10'000}, {-86399.5, -863'995'000'000}};
  for (const Case& c : cases) {
    const NetDateTime moved = odd.AddSeconds(c.seconds);
    EXPECT_EQ(moved.Ticks() - odd.Ticks(), c.ticks) << c.seconds;
    EXPECT_EQ(moved.Kind(), DateTimeKind::Local);
  }
  EXPECT_EQ(odd.AddSeconds(-1e300).Ticks(), 0);
  EXPECT_EQ(odd.AddSeconds(1e300).Ticks(), NetDateTime::kMaxTicks);
}
