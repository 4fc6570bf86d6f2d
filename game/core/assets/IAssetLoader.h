#pragma once
// What the game loads from its asset bundles. A bundle is named by its caller
// ("HomePanel"); its file is that name lower-cased with ".ab" added.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture.h"
#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/assets/AssetBundleCache.h"

namespace Korvel {

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  // A template by name, from the bundle named after it; loaded once, then cached.
  virtual std::shared_ptr<engine::Template> LoadObjPfefab(const std::string& name) = 0;
  // A new scene object made from that template; null (and nothing made) without one.
  virtual engine::GameObject* LoadGameobj(const std::string& name) = 0;
  virtual std::shared_ptr<engine::Sprite> LoadTexture(const std::string& abName, const std::string& textureName) = 0;
  // Texture name to sprite; nothing when the bundle does not open.
  virtual std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> LoadAllTexture(
      const std::string& abName) = 0;
  // Releases one reference of the bundle and of each of its dependencies.
  virtual void UnloadAsset(const std::string& abName) = 0;
  // Unloads the bundle and its dependencies whatever their counts.
  virtual void ForceUnloadAsset(const std::string& abName) = 0;
  // The open bundle of a caller's bundle name (one reference more), or null.
  virtual std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName, AssetType assetType) = 0;

  // One asset of a bundle; null (logged) when the bundle or the asset is missing.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& abName, const std::string& assetName) {
    auto bundle = GetAssetBundle(abName, AssetType::None);
    std::shared_ptr<T> asset = bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    if (!asset) engine::Log::Error("加载:" + abName + ":" + assetName + "错误！！");
    return asset;
  }
  // Every asset of type T of a bundle; nothing (logged) when the bundle is missing.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(const std::string& abName) {
    auto bundle = GetAssetBundle(abName, AssetType::None);
    if (!bundle) {
      engine::Log::Error("加载:" + abName + "错误！！");
      return std::nullopt;
    }
    return bundle->LoadAllAssets<T>();
  }
};

}  // namespace Korvel
