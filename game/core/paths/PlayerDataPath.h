#pragma once
// The player's files in the persistent data folder, each path worked out on
// first use in a running world and kept.
#include <string>

namespace Korvel {

class PlayerDataPath {
 public:
  static std::string PlayerDataSaveDir();
  static std::string PlayerDataSavePath();         // "PlayerData.data"
  static std::string PlayerBackUpDataSavePath();   // "PlayerBackUpData.data"
  static std::string PlayerGameVersionSavePath();  // "GameVersion.data"
  static std::string PlayerCloudDataSavePath();    // "PlayerCloudData.data", named but never written
};

}  // namespace Korvel
