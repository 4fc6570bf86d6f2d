/*
 * Supplies the current time, measures spans between dates and formats countdowns. The text
 * functions first reduce their number to whole non-negative seconds and split it into days, hours,
 * minutes and seconds. The date comparisons instead break time points into local calendar fields,
 * with Now as the reference, so the debug model changes their clock too.
 */
#include "game/core/time/TimeHelp.h"

#include <cmath>
#include <ctime>

#include "game/core/boot/GameConfig.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/time/DeviceTimeSource.h"

namespace Korvel {

namespace {

struct Span {
  long long days = 0;
  int hours = 0, minutes = 0, seconds = 0;
};

// Whole seconds as a span; a negative or not-a-number count reads as 0.
Span ToSpan(long long total) {
  if (total < 0) total = 0;
  Span s;
  // For 90061 seconds this gives 1 day, 1 hour, 1 minute and 1 second: 90061 / 3600 is 25, and 25
  // % 24 leaves 1.
  s.days = total / 86400;
  s.hours = static_cast<int>(total / 3600 % 24);
  s.minutes = static_cast<int>(total / 60 % 60);
  s.seconds = static_cast<int>(total % 60);
  return s;
}

long long WholeSeconds(float number) {
  double d = number;
  // Written as a negated comparison so that not-a-number, which fails every ordering test, also
  // yields 0. The cap below comes before the cast because converting a value outside the range of
  // long long is undefined.
  if (!(d > 0)) return 0;
  if (d >= 9.2e18) return 9'200'000'000'000'000'000LL;
  return static_cast<long long>(std::floor(d));
}

std::tm LocalCalendar(DateTime t) {
  std::time_t tt = engine::WallClock::Clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

}  // namespace

DateTime TimeHelp::Now() {
  if (GameConfig::IsDebugModel()) return engine::WallClock::Now();
  return DeviceTimeSource::Ins()->Now();
}

int TimeHelp::TimeDuration(DateTime dateTime1, DateTime dateTime2, int MaxSecond) {
  // In whole seconds and their remainders: the clock's own unit cannot hold
  // the span between two far-apart dates (an unset saved date and today).
  struct Split {
    long long whole;
    DateTime::duration rest;  // in [0, 1 s)
  };
  // Floors instead of truncating, so dates before the epoch split correctly: -1.25 s truncates to
  // -1 with rest -0.25, which becomes -2 with rest 0.75.
  auto split = [](DateTime t) {
    const DateTime::duration d = t.time_since_epoch();
    auto whole = std::chrono::duration_cast<std::chrono::seconds>(d);  // toward zero: no overflow below
    DateTime::duration rest = d - whole;
    if (rest < DateTime::duration::zero()) {
      whole -= std::chrono::seconds(1);
      rest += std::chrono::seconds(1);
    }
    return Split{whole.count(), rest};
  };
  const Split late = split(dateTime1 > dateTime2 ? dateTime1 : dateTime2);
  const Split early = split(dateTime1 > dateTime2 ? dateTime2 : dateTime1);
  long long span = late.whole - early.whole;
  // Borrows a second when the fractions run backwards: 10.2 s against 8.7 s gives 10 - 8 = 2, then
  // 1, the whole part of 1.5.
  if (late.rest < early.rest) --span;
  // Capped while still 64 bits wide, since narrowing first could turn a long span into an
  // arbitrary int.
  int whole = span > INT_MAX ? INT_MAX : static_cast<int>(span);
  if (whole > MaxSecond) whole = MaxSecond;
  return whole < 0 ? 0 : whole;
}

std::string TimeHelp::CoverNumberToTimer(float Number, bool haveHour) {
  Span s = ToSpan(WholeSeconds(Number));
  std::string text;
  if (haveHour) {
    // Days fold into the hours; only a lone hour below 10 gets its leading 0.
    long long hourField = s.hours + 24 * s.days;
    // With a day or more the field is at least 24 and needs no padding: 3661 seconds reads
    // "01:01:01" and 90061 reads "25:01:01".
    text = CompositeFormat(s.hours <= 9 && s.days == 0 ? "0{0}:" : "{0}:", {hourField});
  }
  return text + CompositeFormat("{0:D2}:{1:D2}", {s.minutes, s.seconds});
}

std::string TimeHelp::CoverNumberToDayTimer(int Number) {
  Span s = ToSpan(Number);
  return CompositeFormat("{0}D:", {s.days}) + CompositeFormat("{0:D2}:{1:D2}:{2:D2}", {s.hours, s.minutes, s.seconds});
}

std::string TimeHelp::CoverNumberToDay_Hours(int Number) {
  Span s = ToSpan(Number);
  return CompositeFormat("{0}D:", {s.days}) + CompositeFormat("{0:D2}", {s.hours});
}

DateTime TimeHelp::LocalMidnight(DateTime t) {
  std::tm tm = LocalCalendar(t);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  // Makes mktime work out whether daylight saving applies at midnight; the flag copied from t may
  // differ on a changeover day.
  tm.tm_isdst = -1;
  return engine::WallClock::Clock::from_time_t(std::mktime(&tm));
}

int TimeHelp::GetCurrdayLeftSecond() {
  DateTime now = Now();
  return 86400 - TimeDuration(now, LocalMidnight(now), INT_MAX);
}

bool TimeHelp::IsSameDate(DateTime lastRecordDate) {
  std::tm a = LocalCalendar(Now());
  std::tm b = LocalCalendar(lastRecordDate);
  // Compares calendar fields, not elapsed time: 23:59 and 00:01 lie two minutes apart yet are
  // different dates.
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

bool TimeHelp::IsSameDayAndMonth(DateTime lastRecordDate) {
  std::tm a = LocalCalendar(Now());
  std::tm b = LocalCalendar(lastRecordDate);
  return a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace Korvel
