#pragma once
// The loader over asset bundles: templates cached by the name asked for,
// sprites by texture name (whatever bundle a caller names); neither cache
// forgets. Bundles are reached through the asset manager's counts.
#include <string>
#include <unordered_map>

#include "game/core/assets/IAssetLoader.h"

namespace Korvel {

class AssetBundleLoader : public IAssetLoader {
 public:
  AssetBundleLoader();

  std::shared_ptr<engine::Template> LoadObjPfefab(const std::string& name) override;
  engine::GameObject* LoadGameobj(const std::string& name) override;
  std::shared_ptr<engine::Sprite> LoadTexture(const std::string& abName, const std::string& textureName) override;
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> LoadAllTexture(
      const std::string& abName) override;
  void UnloadAsset(const std::string& abName) override;
  void ForceUnloadAsset(const std::string& abName) override;
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName, AssetType assetType) override;

  void UnloadAssetByRefence(const std::string& fileName);
  void ForceUnloadAssetCache(const std::string& fileName);

 private:
  std::shared_ptr<engine::Sprite> MakeSprite(const std::shared_ptr<engine::Texture2D>& texture);
  // Releases a bundle file after its dependencies, depth first.
  void Release(const std::string& fileName, bool force, std::vector<std::string>& chain);

  std::unordered_map<std::string, std::shared_ptr<engine::Template>> recordDic;
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> recordSp;
  engine::Rect spriteRect;
  engine::Vector2 spritePivot{0.5f, 0.5f};
};

}  // namespace Korvel
