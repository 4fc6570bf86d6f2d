#pragma once
// The application's folders.
//   persistent data: --data-dir, else $XDG_DATA_HOME/korvel, else ~/.local/share/korvel
//   packaged assets: --assets-dir, else "assets" beside or above the binary's folder
#include <filesystem>
#include <optional>

namespace engine::Paths {

void SetPersistentDataPath(const std::filesystem::path& dir);
void SetStreamingAssetsPath(const std::filesystem::path& dir);
// Back to the defaults above.
void ResetToDefaults();

// Created on first use.
std::filesystem::path persistentDataPath();
std::filesystem::path streamingAssetsPath();
std::filesystem::path temporaryCachePath();
std::filesystem::path ExecutableDir();

}  // namespace engine::Paths
