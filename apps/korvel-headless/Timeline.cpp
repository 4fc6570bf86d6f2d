#include "Timeline.h"

#include <algorithm>
#include <vector>

#include "engine/util/Files.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/save/net/NetDateTime.h"
#include "game/save/nrbf/NrbfReader.h"

namespace korvel::app {

namespace {

using engine::WallClock::TimePoint;

// Every date-time of the stream, whatever record holds it, walked with a
// stack (nested values can be deep).
std::optional<TimePoint> NewestDateTime(const Korvel::nrbf::Document& doc) {
  using Korvel::nrbf::PrimitiveType;
  using Korvel::nrbf::Value;
  std::optional<TimePoint> newest;
  auto take = [&](uint64_t raw) {
    const Korvel::NetDateTime t = Korvel::NetDateTime::FromRaw(raw);
    if (t.Ticks() == 0) return;  // the default date: never set
    const TimePoint p = t.ToTimePoint();
    if (!newest || p > *newest) newest = p;
  };
  std::vector<const Value*> todo{&doc.root};
  for (const auto& [id, v] : doc.records) todo.push_back(&v);
  while (!todo.empty()) {
    const Value* v = todo.back();
    todo.pop_back();
    switch (v->kind()) {
      case Value::Kind::Primitive:
        if (v->primitive() == PrimitiveType::DateTime) take(v->bits());
        break;
      case Value::Kind::Class:
        for (const Value& m : v->object()->members) todo.push_back(&m);
        break;
      case Value::Kind::Array:
        if (v->array()->HoldsRawPrimitives()) {
          if (v->array()->element.primitive == PrimitiveType::DateTime)
            for (uint64_t raw : v->array()->primitives) take(raw);
        } else {
          for (const Value& item : v->array()->items) todo.push_back(&item);
        }
        break;
      default:  // references lead to records, walked from the table
        break;
    }
  }
  return newest;
}

// A file's newest stamp when it holds a save that loads.
std::optional<std::optional<TimePoint>> StampOf(const std::string& path) {
  auto bytes = engine::Files::Read(path);
  if (!bytes || Korvel::DecodePlayerData(*bytes).outcome != Korvel::PlayerDataRead::Outcome::Read) return std::nullopt;
  auto decoded = Korvel::nrbf::Decode(*bytes);
  if (!decoded.document) return std::nullopt;
  return NewestDateTime(*decoded.document);
}

}  // namespace

std::optional<TimePoint> NewestSaveStamp() {
  // The game's own choice: the main file, else the backup.
  if (auto main = StampOf(Korvel::PlayerDataPath::PlayerDataSavePath())) return *main;
  if (auto backup = StampOf(Korvel::PlayerDataPath::PlayerBackUpDataSavePath())) return *backup;
  return std::nullopt;
}

std::optional<TimePoint> RunStart(TimePoint realNow, std::optional<TimePoint> newestStamp,
                                  std::optional<int64_t> awayMinutes, std::string& error) {
  if (!awayMinutes) return newestStamp ? std::max(realNow, *newestStamp) : realNow;
  if (!newestStamp) {
    error = "--away needs a saved game with a time stamp in the data folder";
    return std::nullopt;
  }
  return *newestStamp + std::chrono::duration_cast<engine::WallClock::Clock::duration>(std::chrono::minutes(*awayMinutes));
}

std::string StartLine(TimePoint start, std::optional<TimePoint> newestStamp, std::optional<int64_t> awayMinutes) {
  std::string why = awayMinutes ? std::to_string(*awayMinutes) + " minutes after the save's newest time stamp"
                    : newestStamp && *newestStamp >= start ? "at the save's newest time stamp"
                                                           : "at the real time";
  return "clock starts at " + Korvel::NetDateTime::FromTimePoint(start).ToText() + ", " + why;
}

}  // namespace korvel::app
