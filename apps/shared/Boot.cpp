#include "apps/shared/Boot.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "game/core/boot/ContentSelfCheck.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"

namespace korvel::app {

void UseFolders(const std::optional<std::string>& dataDir, const std::optional<std::string>& assetsDir) {
  if (dataDir) engine::Paths::SetPersistentDataPath(*dataDir);
  if (assetsDir) engine::Paths::SetStreamingAssetsPath(*assetsDir);
}

std::optional<Refusal> CheckDataFolder() {
  if (std::string why; !engine::Files::CheckWritableFolder(engine::Paths::persistentDataPath(), &why))
    return Refusal{1, "the data folder cannot hold the saved game: " + why};
  return std::nullopt;
}

std::optional<Refusal> CheckContent() {
  engine::Log::SetEnabled(Korvel::GameConfig::IsDebugModel());
  const auto faults = Korvel::ContentSelfCheck::Faults();
  if (faults.empty()) return std::nullopt;
  std::string why = "the packed content is broken: " + faults.front();
  if (faults.size() > 1) why += " (and " + std::to_string(faults.size() - 1) + " more)";
  return Refusal{3, why};
}

std::optional<std::string> NewSaveFailure() {
  if (auto failure = Korvel::FileWriteQueue::TakeNewFailure())
    return "the game could not be saved to " + failure->path + " (" + failure->why + "); it tries again at the next save";
  return std::nullopt;
}

// The first scene holds the loading screen and the entry component; creating
// the entry runs the start-up.
void Boot() {
  Korvel::GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(Korvel::GameScenes::kFirstScene);
}

std::optional<std::vector<ScriptLine>> ReadScript(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "the script " + path + " is not a file that can be read";
    return std::nullopt;
  }
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!in && !in.eof()) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  return ParseScript(text, error);
}

}  // namespace korvel::app
