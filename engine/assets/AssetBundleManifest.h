#pragma once
// The list of every bundle file with its direct dependencies, packed as the
// asset "AssetBundleManifest" of the manifest bundle. Its JSON form:
//   {"bundles": [{"name": "homepanel.ab", "dependencies": ["uicommon.ab"]}, ...]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundleManifest : public Asset {
 public:
  struct BundleInfo {
    std::string name;
    std::vector<std::string> dependencies;
  };
  AssetBundleManifest(std::string name, std::vector<BundleInfo> bundles)
      : Asset(std::move(name)), bundles_(std::move(bundles)) {}

  std::vector<std::string> GetAllAssetBundles() const;
  // As listed; empty for a bundle the manifest does not know.
  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
  // Every bundle reached through dependencies, each once, nearest first.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
  const std::vector<BundleInfo>& bundles() const { return bundles_; }

  std::string ToJson() const;
  static bool Accepts(AssetKind k) { return k == AssetKind::Manifest; }
  static std::shared_ptr<AssetBundleManifest> Decode(std::string name, std::string bytes, std::string* error);

 private:
  std::vector<BundleInfo> bundles_;
};

}  // namespace engine
