#pragma once
// A saved date-time as the original runtime stores it: 100-nanosecond ticks
// since 0001-01-01 with two kind bits on top (local, UTC or unspecified).
// Local times count the wall clock of the time zone they were taken in. The
// default is the earliest date (0 ticks), which some records keep until set;
// it lies far outside the range of the engine's clock, so conversions to the
// engine's time points saturate.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "engine/util/WallClock.h"

namespace Korvel {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class NetDateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  NetDateTime() = default;
  static NetDateTime FromRaw(uint64_t raw) { return NetDateTime(raw); }
  static NetDateTime FromTicks(int64_t ticks, DateTimeKind kind);
  // A point of the engine's clock as a local date-time (what "now" gives).
  static NetDateTime FromTimePoint(engine::WallClock::TimePoint t);

  uint64_t Raw() const { return raw_; }
  int64_t Ticks() const { return static_cast<int64_t>(raw_ & kTicksMask); }
  DateTimeKind Kind() const;
  // The instant it names; local and unspecified times are read in the local zone.
  engine::WallClock::TimePoint ToTimePoint() const;
  // Whether the engine's clock holds the instant (the default, never set, counts as held).
  bool WithinClock() const;
  // The nearest date the clock holds, of the same kind.
  NetDateTime ClampedToClock() const;
  // Keeps the kind; the ticks stay within the calendar's range.
  NetDateTime AddSeconds(double seconds) const;
  NetDateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  // "yyyy-MM-ddTHH:mm:ss.fffffff" with "Z" for UTC and " local" for local times.
  std::string ToText() const;

  bool operator==(const NetDateTime&) const = default;
  // Orders by ticks, as the runtime compares date-times.
  std::strong_ordering operator<=>(const NetDateTime& o) const { return Ticks() <=> o.Ticks(); }

 private:
  static constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
  explicit NetDateTime(uint64_t raw) : raw_(raw) {}
  uint64_t raw_ = 0;
};

}  // namespace Korvel
