/*
 * Chooses the time at which a run's simulated clock starts and words that choice for the user.
 * NewestSaveStamp reads the stamp from disk; RunStart and StartLine work only from their
 * arguments, and must be given the same stamp and absence for the printed reason to fit the start.
 */
#include "Timeline.h"

#include <algorithm>
#include <vector>

#include "engine/util/Files.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/save/SaveStamps.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/save/net/NetDateTime.h"

namespace korvel::app {

namespace {

using engine::WallClock::TimePoint;

// A file's newest stamp when it holds a save that loads.
std::optional<std::optional<TimePoint>> StampOf(const std::string& path) {
  // The outer optional tells whether the file could be read and loads; the inner one carries the
  // stamp, if there is one.
  auto bytes = engine::Files::Read(path, nullptr, Korvel::MaxSaveFileBytes());
  if (!bytes) return std::nullopt;
  const Korvel::SaveStamps::Newest newest = Korvel::SaveStamps::Of(*bytes);
  if (!newest.loads) return std::nullopt;
  return newest.at;
}

}  // namespace

// Each if tests the outer optional only. A main file that loads therefore settles the matter even
// when its stamp is empty, and the backup is not asked.
std::optional<TimePoint> NewestSaveStamp() {
  // The game's own choice: the main file, else the backup.
  if (auto main = StampOf(Korvel::PlayerDataPath::PlayerDataSavePath())) return *main;
  if (auto backup = StampOf(Korvel::PlayerDataPath::PlayerBackUpDataSavePath())) return *backup;
  return std::nullopt;
}

std::optional<TimePoint> RunStart(TimePoint realNow, std::optional<TimePoint> newestStamp,
                                  std::optional<int64_t> awayMinutes, std::string& error) {
  // Tests whether an absence was given, not its size, so 0 minutes still goes on to need a stamp.
  if (!awayMinutes) return Korvel::SaveStamps::ClockStart(realNow, newestStamp);
  if (!newestStamp) {
    error = "--away needs a saved game with a time stamp in the data folder";
    return std::nullopt;
  }
  return engine::WallClock::Plus(*newestStamp, std::chrono::minutes(*awayMinutes));
}

std::string StartLine(TimePoint start, std::optional<TimePoint> newestStamp, std::optional<int64_t> awayMinutes) {
  // An absence is named first. Without one, a start of 08:00 with a stamp of 08:00 came from the
  // save, while a stamp of 07:00 means the real time was later and won.
  std::string why = awayMinutes ? std::to_string(*awayMinutes) + " minutes after the save's newest time stamp"
                    : newestStamp && *newestStamp >= start ? "at the save's newest time stamp"
                                                           : "at the real time";
  return "clock starts at " + Korvel::NetDateTime::FromTimePoint(start).ToText() + ", " + why;
}

}  // namespace korvel::app
