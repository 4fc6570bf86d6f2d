#pragma once
// The lucky spin's day test, used when the spin screen shows and when a
// chapter scene starts: a new day has begun when now's year is greater than
// the saved one's, or its month is, or its day of the month is, each compared
// on its own (so saved 5 March and now 10 February counts as a new day too).
#include <chrono>

#include "game/save/net/NetDateTime.h"

namespace Korvel {

// The calendar date of a saved local date.
inline std::chrono::year_month_day CalendarDate(const NetDateTime& t) {
  constexpr int64_t kEpochDay = NetDateTime::kUnixEpochTicks / NetDateTime::kTicksPerDay;
  return std::chrono::year_month_day{
      std::chrono::sys_days{std::chrono::days{t.Ticks() / NetDateTime::kTicksPerDay - kEpochDay}}};
}

inline bool LotteryNewDay(const NetDateTime& saved, const NetDateTime& now) {
  const auto last = CalendarDate(saved);
  const auto current = CalendarDate(now);
  return last.year() < current.year() || last.month() < current.month() || last.day() < current.day();
}

}  // namespace Korvel
