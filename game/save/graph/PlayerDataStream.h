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

std::string EncodePlayerData(const PlayerData& data);
PlayerDataRead DecodePlayerData(std::string_view bytes);
// The whole graph as JSON: one member per field, big integers as decimal text.
savegraph::Json PlayerDataToJson(const PlayerData& data);

}  // namespace Korvel
