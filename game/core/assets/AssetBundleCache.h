#pragma once
// One open bundle with its count of outstanding references.
#include <cstdint>
#include <memory>

#include "engine/assets/AssetBundle.h"

namespace Korvel {

// What a bundle was first opened for; recorded, never decides anything.
enum class AssetType : int32_t { None = 0, Texture = 1 };

class AssetBundleCache {
 public:
  AssetBundleCache(std::shared_ptr<engine::AssetBundle> bundle, AssetType type)
      : assetType(type), bundle_(std::move(bundle)) {}

  int refenceCount = 1;
  AssetType assetType = AssetType::None;

  const std::shared_ptr<engine::AssetBundle>& Bundle() const { return bundle_; }
  void SetBundle(std::shared_ptr<engine::AssetBundle> b) { bundle_ = std::move(b); }

  void AddRefenceCount() { ++refenceCount; }
  int GetRefenceCount() const { return refenceCount; }
  // One reference less; at 0 the bundle closes and the assets taken from it
  // stay usable (true). Otherwise a note with the references left (false).
  bool Unload();
  // Closes the bundle and releases every asset taken from it.
  bool ForceUnload();

 private:
  std::shared_ptr<engine::AssetBundle> bundle_;
};

}  // namespace Korvel
