#pragma once
// Where a run's simulated wall clock starts. A run plays faster than real
// time, so the save of the last run may carry stamps ahead of the real clock;
// starting before them would read as time running backwards, and the offline
// check, which measures the difference either way, would see an absence that
// never happened. So a run starts at the later of the real time and the
// newest stamp of the save the game will load, and consecutive runs on one
// folder continue one another; --away starts that many minutes after that
// stamp instead.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/WallClock.h"

namespace korvel::app {

// The newest date-time of the save the game would load from the data folder
// (the main file, else the backup), or nothing when neither loads.
std::optional<engine::WallClock::TimePoint> NewestSaveStamp();

// The start of the run; nothing (and error set) when an absence is asked for
// without a save to be away from.
std::optional<engine::WallClock::TimePoint> RunStart(engine::WallClock::TimePoint realNow,
                                                     std::optional<engine::WallClock::TimePoint> newestStamp,
                                                     std::optional<int64_t> awayMinutes, std::string& error);

// "clock starts at 2027-01-01T08:00:00.0000000 local, 600 minutes after the
// save's newest time stamp".
std::string StartLine(engine::WallClock::TimePoint start, std::optional<engine::WallClock::TimePoint> newestStamp,
                      std::optional<int64_t> awayMinutes);

}  // namespace korvel::app
