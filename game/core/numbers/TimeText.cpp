#include "game/core/numbers/TimeText.h"

#include "game/core/format/CompositeFormat.h"
#include "game/core/format/Saturate.h"

namespace Korvel::TimeText {

std::string TimeToString(int32_t time) {
  // Hours appear only from 3660 s on: 3600 to 3659 s still read as 60 minutes.
  if (time < 3660) return CompositeFormat("{0:D2}:{1:D2}", {time / 60, time % 60});
  const int32_t hours = time / 3600;
  return CompositeFormat("{0:D2}:{1:D2}:{2:D2}", {hours, time / 60 - hours * 60, time % 60});
}

std::string TimeToString(float seconds) { return TimeToString(SaturateToInt(static_cast<double>(seconds))); }

}  // namespace Korvel::TimeText
