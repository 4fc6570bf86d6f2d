/*
 * Works out the bundle folders and keeps them in a record held by the engine runtime. S() fills
 * the streaming root before it hands the record out, so its users dereference the optional without
 * a check. The local folder hangs off PlayerDataPath instead and is also created on disk.
 */
#include "game/core/paths/PlatformLoadPath.h"

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "game/core/paths/PlayerDataPath.h"

namespace Korvel {

namespace {
struct PlatformPaths {
  std::optional<std::string> streamingAssetsPath;
  std::string assetBundlePath;
  std::string assetBundleLocalPath;
};

PlatformPaths& S() {
  auto& s = engine::Runtime::Get().Extension<PlatformPaths>();
  // The optional tells "not asked yet" from an empty answer, so the engine is asked once per
  // record.
  if (!s.streamingAssetsPath) s.streamingAssetsPath = engine::Paths::streamingAssetsPath().string();
  return s;
}
}  // namespace

std::string PlatformLoadPath::GetStreamingAssetPath() { return *S().streamingAssetsPath; }

std::string PlatformLoadPath::GetRunTimePlatformName() { return "Andriod"; }

std::string PlatformLoadPath::GetAssetBundleDirPath() {
  auto& s = S();
  if (s.assetBundlePath.empty())
    s.assetBundlePath = *s.streamingAssetsPath + "/AllAssetBundles/" + GetRunTimePlatformName() + "/";
  return s.assetBundlePath;
}

std::string PlatformLoadPath::GetAssetBundleLocalPath() {
  auto& s = S();
  if (s.assetBundleLocalPath.empty())
    s.assetBundleLocalPath = (std::filesystem::path(PlayerDataPath::PlayerDataSaveDir()) / "AssetBundles").string();
  // With an error code the filesystem reports failure instead of throwing; the path is returned
  // even when creation failed.
  std::error_code ec;
  if (!std::filesystem::is_directory(s.assetBundleLocalPath, ec)) {
    std::filesystem::create_directories(s.assetBundleLocalPath, ec);
    if (ec) engine::Log::Error("创建文件夹失败:" + s.assetBundleLocalPath + ":" + ec.message());
  }
  return s.assetBundleLocalPath;
}

std::string PlatformLoadPath::GetAllAssetBundleFolderPath() { return *S().streamingAssetsPath + "/AllAssetBundles"; }

}  // namespace Korvel
