#pragma once
// Folders of the asset bundles: the packaged one under the streaming-assets
// folder and the download folder under the persistent data folder. Each path
// is worked out on first use in a running world and kept.
#include <string>

namespace Korvel {

class PlatformLoadPath {
 public:
  static std::string GetStreamingAssetPath();
  // The platform folder of bundles and download addresses, the same on every platform.
  static std::string GetRunTimePlatformName();
  // streaming assets + "/AllAssetBundles/" + platform + "/": ends with "/".
  static std::string GetAssetBundleDirPath();
  // persistent data folder joined with "AssetBundles", no trailing separator;
  // created on every call when it is missing.
  static std::string GetAssetBundleLocalPath();
  static std::string GetAllAssetBundleFolderPath();
};

}  // namespace Korvel
