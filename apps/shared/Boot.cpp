#include "apps/shared/Boot.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/util/FolderLock.h"
#include "engine/util/Notice.h"
#include "game/core/boot/ContentSelfCheck.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"

namespace korvel::app {

void UseFolders(const std::optional<std::string>& dataDir, const std::optional<std::string>& assetsDir) {
  if (dataDir) engine::Paths::SetPersistentDataPath(*dataDir);
  if (assetsDir) engine::Paths::SetStreamingAssetsPath(*assetsDir);
}

namespace {

// What the probe of the folder writes: as much as the saved game takes (a
// late game's is some 170 KB), or what the folder's save already does.
size_t ProbeBytes() {
  constexpr uintmax_t kLeast = 256 * 1024;
  uintmax_t most = kLeast;
  for (const std::string& save : {Korvel::PlayerDataPath::PlayerDataSavePath(), Korvel::PlayerDataPath::PlayerBackUpDataSavePath()}) {
    std::error_code ec;
    if (const uintmax_t size = std::filesystem::file_size(save, ec); !ec) most = std::max(most, size);
  }
  return static_cast<size_t>(std::min<uintmax_t>(most, engine::Files::kReadLimit));
}

}  // namespace

std::optional<Refusal> CheckDataFolder() {
  // A write past the file-size limit (ulimit -f) fails and is reported, as a
  // full disk's does, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::filesystem::path dir = engine::Paths::persistentDataPath();
  if (std::string why; !engine::Files::CheckWritableFolder(dir, ProbeBytes(), &why))
    return Refusal{1, "the data folder cannot hold the saved game: " + why};
  // Held for the whole run: a second copy on this folder would write over this one's saves.
  static std::optional<engine::FolderLock> lock;
  lock.emplace(dir, kLockFile);
  if (lock->state() == engine::FolderLock::State::InUse)
    return Refusal{1, "another copy of the game uses the data folder " + dir.string()};
  if (lock->state() == engine::FolderLock::State::Failed)
    engine::Log::Notice("the data folder " + dir.string() + " cannot be locked (" + lock->why() + "): a second copy would not be stopped");
  // Left by writes that did not end (a crash, a kill): no running copy owns them now.
  engine::Files::RemoveTemporaries(dir);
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
