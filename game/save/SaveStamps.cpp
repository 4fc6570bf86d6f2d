/*
 * Finds the latest date-time held in a save's bytes and picks a clock start from it. Of decodes
 * the bytes twice: as player data, only to learn whether they load, then as a generic record graph
 * that NewestDateTime searches. The stamp it returns is unclamped; ClockStart does the clamping.
 */
#include "game/save/SaveStamps.h"

#include <algorithm>
#include <vector>

#include "game/save/graph/PlayerDataStream.h"
#include "game/save/net/NetDateTime.h"
#include "game/save/nrbf/NrbfReader.h"

namespace Korvel::SaveStamps {

namespace {

using engine::WallClock::TimePoint;

// Every date-time of the stream, whatever record holds it, walked with a
// stack (nested values can be deep).
std::optional<TimePoint> NewestDateTime(const nrbf::Document& doc) {
  using nrbf::PrimitiveType;
  using nrbf::Value;
  std::optional<TimePoint> newest;
  auto take = [&](uint64_t raw) {
    const NetDateTime t = NetDateTime::FromRaw(raw);
    if (t.Ticks() == 0) return;  // the default date: never set
    const TimePoint p = t.ToTimePoint();
    if (!newest || p > *newest) newest = p;
  };
  std::vector<const Value*> todo{&doc.root};
  // Each record is queued once from the table and references are not followed, so records that
  // point at one another cannot make the walk loop.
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

}  // namespace

Newest Of(std::string_view bytes) {
  if (DecodePlayerData(bytes).outcome != PlayerDataRead::Outcome::Read) return {};
  auto decoded = nrbf::Decode(bytes);
  if (!decoded.document) return {};
  // A save that loads but has only default dates gives true with no stamp.
  return {true, NewestDateTime(*decoded.document)};
}

TimePoint ClockStart(TimePoint realNow, std::optional<TimePoint> newest) {
  // With a real time of 10:00, a stamp of 12:00 gives 12:00 and one of 09:00 gives 10:00.
  return newest ? std::max(realNow, engine::WallClock::Clamped(*newest)) : realNow;
}

}  // namespace Korvel::SaveStamps
