#include "game/save/net/NetDateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace Korvel {

namespace {

using engine::WallClock::TimePoint;
using std::chrono::duration_cast;
using std::chrono::seconds;

// Ticks of the engine clock's whole range, so conversions saturate instead of overflowing.
constexpr int64_t kMinPointTicks = NetDateTime::kUnixEpochTicks + INT64_MIN / 100 + 1;
constexpr int64_t kMaxPointTicks = NetDateTime::kUnixEpochTicks + INT64_MAX / 100 - 1;

int64_t UtcOffsetSeconds(time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

int64_t TicksOfPoint(TimePoint t) {
  auto ns = duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  return NetDateTime::kUnixEpochTicks + ns / 100;
}

TimePoint PointOfUtcTicks(int64_t ticks) {
  ticks = std::clamp(ticks, kMinPointTicks, kMaxPointTicks);
  auto ns = std::chrono::nanoseconds((ticks - NetDateTime::kUnixEpochTicks) * 100);
  return TimePoint(duration_cast<TimePoint::duration>(ns));
}

}  // namespace

NetDateTime NetDateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  return NetDateTime(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62));
}

NetDateTime NetDateTime::FromTimePoint(TimePoint t) {
  time_t secs = std::chrono::system_clock::to_time_t(t);
  return FromTicks(TicksOfPoint(t) + UtcOffsetSeconds(secs) * kTicksPerSecond, DateTimeKind::Local);
}

DateTimeKind NetDateTime::Kind() const {
  switch (raw_ >> 62) {
    case 0: return DateTimeKind::Unspecified;
    case 1: return DateTimeKind::Utc;
    default: return DateTimeKind::Local;  // 3 marks a local time in a repeated daylight-saving hour
  }
}

TimePoint NetDateTime::ToTimePoint() const {
  int64_t ticks = Ticks();
  if (Kind() == DateTimeKind::Utc) return PointOfUtcTicks(ticks);
  // The zone's offset at that wall time: take it at the wall time read as UTC,
  // then once more at the instant that gives, which settles it outside the
  // hour a clock change skips or repeats.
  int64_t wallSeconds = (std::clamp(ticks, kMinPointTicks, kMaxPointTicks) - kUnixEpochTicks) / kTicksPerSecond;
  int64_t offset = UtcOffsetSeconds(static_cast<time_t>(wallSeconds));
  offset = UtcOffsetSeconds(static_cast<time_t>(wallSeconds - offset));
  return PointOfUtcTicks(ticks - offset * kTicksPerSecond);
}

bool NetDateTime::WithinClock() const {
  if (Ticks() == 0) return true;
  const TimePoint t = ToTimePoint();
  return t >= engine::WallClock::Earliest() && t <= engine::WallClock::Latest();
}

NetDateTime NetDateTime::ClampedToClock() const {
  if (WithinClock()) return *this;
  const TimePoint t = engine::WallClock::Clamped(ToTimePoint());
  const int64_t ticks = Kind() == DateTimeKind::Utc ? TicksOfPoint(t) : FromTimePoint(t).Ticks();
  return FromTicks(ticks, Kind());
}

NetDateTime NetDateTime::AddSeconds(double s) const {
  // To the millisecond, as the runtime does, then added in whole ticks: a
  // date's ticks do not fit a double's mantissa, so summing them as doubles
  // moved the result by up to 64 ticks.
  const double ms = std::round(s * 1000.0);
  const double maxMs = static_cast<double>(kMaxTicks / 10000);
  const int64_t addMs = static_cast<int64_t>(std::clamp(ms, -maxMs, maxMs));
  const int64_t ticks = std::clamp<int64_t>(Ticks() + addMs * 10000, 0, kMaxTicks);
  return FromTicks(ticks, Kind());
}

std::string NetDateTime::ToText() const {
  int64_t ticks = Ticks();
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  // Civil date from days since 0001-01-01 (proleptic Gregorian).
  int64_t z = days + 719468 - 719162;  // days since 1970-01-01, shifted to 0000-03-01
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1;
  int64_t m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  int64_t secs = rest / kTicksPerSecond;
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, m, d, secs / 3600, secs / 60 % 60, secs % 60,
                                 rest % kTicksPerSecond);
  if (Kind() == DateTimeKind::Utc) text += "Z";
  if (Kind() == DateTimeKind::Local) text += " local";
  return text;
}

}  // namespace Korvel
