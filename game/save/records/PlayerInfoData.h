/*
 * Keeps the player's icon, name, guid and rename flag, and lists them to a visitor; PlayerData
 * holds it boxed.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The player's profile.
struct PlayerInfoData {
  static constexpr const char* kTypeName = "PlayerInfoData";
  int32_t playerIconID = 0;
  SaveString playerName;
  int32_t guid = 0;
  // A default-built profile has false here, the same value as one already renamed.
  bool frist = false;  // true until the first rename

  PlayerInfoData() = default;
  explicit PlayerInfoData(int32_t iconID);

  // Visits the members in declared order, which the save format depends on.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(playerIconID);
    KORVEL_FIELD(playerName);
    KORVEL_FIELD(guid);
    KORVEL_FIELD(frist);
  }
  bool operator==(const PlayerInfoData&) const = default;
};

}  // namespace Korvel
