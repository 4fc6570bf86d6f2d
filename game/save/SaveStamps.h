#pragma once
// The newest time stamp of a save file, whatever record holds it: where a
// headless run's clock starts (the later of the real time and that stamp, so
// that runs on one folder continue one another), clamped to what the clock
// holds before it reaches the clock.
#include <optional>
#include <string_view>

#include "engine/util/WallClock.h"

namespace Korvel::SaveStamps {

struct Newest {
  bool loads = false;                               // the bytes hold a save that loads
  std::optional<engine::WallClock::TimePoint> at;   // its newest stamp (none set: nothing)
};
Newest Of(std::string_view bytes);

// The later of the real time and the stamp, within the clock's range.
engine::WallClock::TimePoint ClockStart(engine::WallClock::TimePoint realNow, std::optional<engine::WallClock::TimePoint> newest);

}  // namespace Korvel::SaveStamps
