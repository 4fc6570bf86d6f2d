#pragma once
// The saved game as a binary object stream: a PlayerData graph to bytes and
// back. Reading accepts only the saved classes with their known layouts and
// answers which of three things the bytes are: a save, a stream of another
// root type, or damage (with the reason).
#include <memory>
#include <string>
#include <string_view>

#include "game/save/graph/Shapes.h"
#include "game/save/records/PlayerData.h"

namespace Korvel {

struct PlayerDataRead {
  enum class Outcome { Read, OtherType, Damaged };
  Outcome outcome = Outcome::Damaged;
  std::unique_ptr<PlayerData> data;
  std::string error;
};

// Real saves stay well under a megabyte: a file beyond this many bytes is
// refused before it is read (a setting, so tests can lower it).
inline uint64_t& MaxSaveFileBytes() {
  static uint64_t bytes = uint64_t{64} << 20;
  return bytes;
}
std::string TooLargeReason(uint64_t size);

// The game's path: records written straight into one buffer, and read
// straight from the file's bytes.
std::string EncodePlayerData(const PlayerData& data);
PlayerDataRead DecodePlayerData(std::string_view bytes);
// The same through the whole object graph as values (nrbf::Encode and
// nrbf::Decode): the reference the direct path is held to.
std::string EncodePlayerDataAsGraph(const PlayerData& data);
PlayerDataRead DecodePlayerDataAsGraph(std::string_view bytes);
// The whole graph as JSON: one member per field, big integers as decimal text.
savegraph::Json PlayerDataToJson(const PlayerData& data);

}  // namespace Korvel

#include "game/core/serialize/ObjectStream.h"

namespace Korvel {

// The saved game through the serialisers.
template <>
struct ObjectStream<PlayerData> {
  static uint64_t MaxFileBytes() { return MaxSaveFileBytes(); }
  static std::string TooLarge(uint64_t size) { return TooLargeReason(size); }
  static std::string Write(const PlayerData& obj) { return EncodePlayerData(obj); }
  static ObjectStreamRead<PlayerData> Read(std::string_view bytes) {
    PlayerDataRead r = DecodePlayerData(bytes);
    switch (r.outcome) {
      case PlayerDataRead::Outcome::Read: return ObjectStreamRead<PlayerData>::Ok(std::move(r.data));
      case PlayerDataRead::Outcome::OtherType: return ObjectStreamRead<PlayerData>::Other();
      default: return ObjectStreamRead<PlayerData>::Fail(std::move(r.error));
    }
  }
};

}  // namespace Korvel
