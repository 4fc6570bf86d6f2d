#pragma once
#include "game/core/time/TimeHelp.h"

namespace Korvel {

class DateTimeExtension {
 public:
  DateTimeExtension() = delete;
  // Whole seconds between the two date-times (fractions dropped), in [0, MaxSecond].
  static int TimeDuration(DateTime self, DateTime dateTime, int MaxSecond) {
    return TimeHelp::TimeDuration(self, dateTime, MaxSecond);
  }
};

}  // namespace Korvel
