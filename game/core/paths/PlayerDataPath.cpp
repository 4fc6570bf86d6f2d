/*
 * Joins fixed file names to the persistent data folder. Each file getter hands Kept its own slot
 * in the runtime's record, while the folder itself is asked of the engine on every call.
 */
#include "game/core/paths/PlayerDataPath.h"

#include <filesystem>

#include "engine/Engine.h"

namespace Korvel {

namespace {
struct PlayerPaths {
  std::string playerDataSavePath;
  std::string playerBackUpDataSavePath;
  std::string palyerGameVersionSavePath;
  std::string palyerCloudSavePath;
};

PlayerPaths& S() { return engine::Runtime::Get().Extension<PlayerPaths>(); }

// An empty slot means "not worked out yet"; a filled one ends in a file name, so it is not built
// again.
const std::string& Kept(std::string& slot, const char* fileName) {
  if (slot.empty()) slot = (engine::Paths::persistentDataPath() / fileName).string();
  return slot;
}
}  // namespace

std::string PlayerDataPath::PlayerDataSaveDir() { return engine::Paths::persistentDataPath().string(); }
std::string PlayerDataPath::PlayerDataSavePath() { return Kept(S().playerDataSavePath, "PlayerData.data"); }
std::string PlayerDataPath::PlayerBackUpDataSavePath() {
  return Kept(S().playerBackUpDataSavePath, "PlayerBackUpData.data");
}
std::string PlayerDataPath::PlayerGameVersionSavePath() { return Kept(S().palyerGameVersionSavePath, "GameVersion.data"); }
std::string PlayerDataPath::PlayerCloudDataSavePath() { return Kept(S().palyerCloudSavePath, "PlayerCloudData.data"); }

}  // namespace Korvel
