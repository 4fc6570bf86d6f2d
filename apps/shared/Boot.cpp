#include "apps/shared/Boot.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "game/core/scene/GameScenes.h"

namespace korvel::app {

void UseFolders(const std::optional<std::string>& dataDir, const std::optional<std::string>& assetsDir) {
  if (dataDir) engine::Paths::SetPersistentDataPath(*dataDir);
  if (assetsDir) engine::Paths::SetStreamingAssetsPath(*assetsDir);
}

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
