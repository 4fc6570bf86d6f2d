#pragma once
// The packed game for benchmarks: its assets folder, its own settings, a data
// folder of the benchmark's own (per process) and no logging.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "game/core/boot/GameConfig.h"

namespace korvel::bench {

inline std::filesystem::path DataDir(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("korvel_" + name + "_" + std::to_string(::getpid()));
}

inline void UsePackedGame(const std::filesystem::path& dataDir) {
  engine::Log::SetEnabled(false);
  engine::Paths::SetPersistentDataPath(dataDir);
  engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
  Korvel::GameConfig::SetGameSetting(nullptr);  // the packed settings
}

}  // namespace korvel::bench
