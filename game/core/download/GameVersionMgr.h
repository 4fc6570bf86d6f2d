#pragma once
// The record of the installed game version and its asset stages: the player's
// copy "GameVersion.data" beside the save, else the packaged text resource
// "BuildInGameVersion". Both are the same plain JSON, so a saved record is
// read back.
#include <vector>

#include "game/core/download/DownloadTypes.h"

namespace Korvel {

class GameVersionMgr {
 public:
  GameVersionMgr() = delete;

  static LocalGameVersion GetLocalGameVersion();
  // The packaged record; an empty one (logged) when it is missing or unreadable.
  static LocalGameVersion GetBuildInGameVersion();
  static std::vector<AssetStage> GetAssetStageList();
  static void AddPlayerAssetStage(AssetStage assetStage);
  // Queues the write on the serialisers' writer thread. Main thread.
  static void SaveGameVersion(const LocalGameVersion& gameVersion);
  static void HandleDiffGameVersion();
  static void UpdateGameVersionFile() {}

  static constexpr const char* kBuildInAsset = "BuildInGameVersion";
};

}  // namespace Korvel
