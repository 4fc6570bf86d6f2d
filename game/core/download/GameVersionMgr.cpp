#include "game/core/download/GameVersionMgr.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/FileWriteQueue.h"

namespace Korvel {

namespace {

std::mutex writeLock;

// The record in the player's file; nothing when there is none, a failure text when it is unreadable.
std::optional<LocalGameVersion> ReadPlayerRecord(std::string* failure) {
  const std::string path = PlayerDataPath::PlayerGameVersionSavePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  try {
    auto text = engine::Files::Read(path);
    if (!text) throw std::runtime_error("找不到文件 " + path);
    auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    return j.get<LocalGameVersion>();
  } catch (const std::exception& e) {
    if (failure) *failure = e.what();
    return std::nullopt;
  }
}

}  // namespace

LocalGameVersion GameVersionMgr::GetLocalGameVersion() {
  if (auto record = ReadPlayerRecord(nullptr)) return *record;
  return GetBuildInGameVersion();
}

LocalGameVersion GameVersionMgr::GetBuildInGameVersion() {
  std::string error;
  try {
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kBuildInAsset, &error))
      return nlohmann::json::parse(asset->text()).get<LocalGameVersion>();
  } catch (const std::exception& e) {
    error = e.what();
  }
  engine::Log::Error("包体内部没有打入版本文件" + error);
  return {};
}

std::vector<AssetStage> GameVersionMgr::GetAssetStageList() { return GetLocalGameVersion().AssetStageList; }

void GameVersionMgr::AddPlayerAssetStage(AssetStage assetStage) {
  LocalGameVersion v = GetLocalGameVersion();
  if (std::find(v.AssetStageList.begin(), v.AssetStageList.end(), assetStage) == v.AssetStageList.end())
    v.AssetStageList.push_back(assetStage);
  SaveGameVersion(v);
}

void GameVersionMgr::SaveGameVersion(const LocalGameVersion& gameVersion) {
  std::string bytes;
  if (!FileWriteQueue::MakeBytes<LocalGameVersion>(bytes, [&] { return nlohmann::json(gameVersion).dump(); })) return;
  FileWriteQueue::Queue(PlayerDataPath::PlayerGameVersionSavePath(), std::move(bytes), writeLock, "LocalGameVersion");
}

void GameVersionMgr::HandleDiffGameVersion() {
  std::string failure;
  if (!ReadPlayerRecord(&failure) && !failure.empty()) engine::Log::Error("本地版本存档文件被破坏");
}

}  // namespace Korvel
