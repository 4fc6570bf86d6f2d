#pragma once
// Brings a save written by another version of the game up to date.
#include <cstdint>
#include <string>

#include "game/save/records/PlayerData.h"

namespace Korvel {

class DiffGameVersion {
 public:
  // The version text without its dots, as a number ("1.0.6" gives 106); 100
  // (logged) when that is not a number.
  static int32_t GetVersionCode(const std::string& gameVersion);
  static void HandleDiffGameVersion(PlayerData& playerData);
};

}  // namespace Korvel
