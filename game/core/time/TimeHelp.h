#pragma once
// The game's notion of the current time and the countdown texts. Date-times
// are points on the device's calendar clock; calendar questions (same day,
// midnight) are answered in local time. Main thread only (shared buffers).
#include <climits>
#include <string>

#include "engine/util/WallClock.h"

namespace Korvel {

using DateTime = engine::WallClock::TimePoint;

class TimeHelp {
 public:
  // The device clock in the debug game model, else the guarded device-time source.
  static DateTime Now();
  // |dateTime1 - dateTime2| in whole seconds (fraction dropped), clamped to 0 .. MaxSecond.
  static int TimeDuration(DateTime dateTime1, DateTime dateTime2, int MaxSecond = INT_MAX);
  // "hh:mm:ss" with days folded into the hours, or "mm:ss" without hours.
  static std::string CoverNumberToTimer(float Number, bool haveHour);
  static std::string CoverNumberToDayTimer(int Number);   // "1D:01:01:01"
  static std::string CoverNumberToDay_Hours(int Number);  // "1D:01"
  // Seconds left in the current local day: 86400 at midnight, 1 in its last second.
  static int GetCurrdayLeftSecond();
  static bool IsSameDate(DateTime lastRecordDate);
  // Same day of month and month as now; the year is not compared.
  static bool IsSameDayAndMonth(DateTime lastRecordDate);

  // Local midnight at the start of the day of t.
  static DateTime LocalMidnight(DateTime t);
};

}  // namespace Korvel
