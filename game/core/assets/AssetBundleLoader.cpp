/*
 * Loads templates and sprites out of bundles and gives the bundles back. A load first looks in its
 * own cache, then asks AssetMgr for the bundle, which opens it or counts one more reference.
 * Unloading walks the manifest's dependencies and releases each file through its AssetBundleCache;
 * a record leaves AssetMgr once its bundle has closed. The template and sprite caches are not
 * touched by unloading.
 */
#include "game/core/assets/AssetBundleLoader.h"

#include <algorithm>

#include "engine/assets/AssetFile.h"
#include "game/core/assets/AssetMgr.h"

namespace Korvel {

AssetBundleLoader::AssetBundleLoader() {
  recordDic.reserve(100);
  recordSp.reserve(20);
}

std::shared_ptr<engine::Template> AssetBundleLoader::LoadObjPfefab(const std::string& name) {
  // A hit never reaches AssetMgr, so asking for a cached name again adds no bundle reference.
  if (auto it = recordDic.find(name); it != recordDic.end()) return it->second;
  auto bundle = GetAssetBundle(name, AssetType::None);
  auto tpl = bundle ? bundle->LoadAsset<engine::Template>(name) : nullptr;
  if (!tpl) {
    engine::Log::Error("加载:" + name + "错误！！");
    return nullptr;
  }
  // Only a successful load is recorded, so a name that failed is tried again on the next call.
  recordDic[name] = tpl;
  return tpl;
}

engine::GameObject* AssetBundleLoader::LoadGameobj(const std::string& name) {
  auto tpl = LoadObjPfefab(name);
  return tpl ? tpl->Instantiate() : nullptr;
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoader::GetAssetBundle(const std::string& abName, AssetType assetType) {
  AssetBundleCache* cache = AssetMgr::Ins()->LoadAssetBundle(engine::AssetFile::BundleFileName(abName), assetType);
  return cache ? cache->Bundle() : nullptr;
}

// The sprite covers the whole texture: 256 by 128 gives the rect 0, 0, 256, 128. spriteRect is a
// member overwritten by each call, and texture must not be null.
std::shared_ptr<engine::Sprite> AssetBundleLoader::MakeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
  spriteRect = engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::Create(texture, spriteRect, spritePivot);
}

std::shared_ptr<engine::Sprite> AssetBundleLoader::LoadTexture(const std::string& abName, const std::string& textureName) {
  if (auto it = recordSp.find(textureName); it != recordSp.end()) return it->second;
  auto bundle = GetAssetBundle(abName, AssetType::Texture);
  if (!bundle) return nullptr;
  auto texture = bundle->LoadAsset<engine::Texture2D>(textureName);
  if (!texture) return nullptr;
  auto sprite = MakeSprite(texture);
  if (sprite) recordSp[textureName] = sprite;
  return sprite;
}

std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> AssetBundleLoader::LoadAllTexture(
    const std::string& abName) {
  // This path neither reads nor fills recordSp: each call takes another bundle reference and makes
  // new sprites.
  auto bundle = GetAssetBundle(abName, AssetType::Texture);
  if (!bundle) return std::nullopt;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
  // Two textures of one name: the first one listed is kept.
  for (auto& texture : bundle->LoadAllAssets<engine::Texture2D>())
    if (!sprites.count(texture->name())) sprites.emplace(texture->name(), MakeSprite(texture));
  return sprites;
}

// chain holds just the path from the starting bundle down to this one, not everything visited. If
// A needs B and C and both need D, D is released twice, once for each branch.
void AssetBundleLoader::Release(const std::string& fileName, bool force, std::vector<std::string>& chain) {
  // A manifest that lists a bundle among its own dependencies must not loop.
  if (std::find(chain.begin(), chain.end(), fileName) != chain.end()) return;
  chain.push_back(fileName);
  // Names are lower-cased because AssetMgr opens and records dependencies under lower-case names;
  // another spelling would miss the record.
  for (const auto& dependency : AssetMgr::Ins()->GetDependenciesAssets(fileName))
    Release(engine::AssetFile::Lower(dependency), force, chain);
  // Leaving the path lets a sibling branch reach this bundle again; without the pop it would be
  // taken for a loop.
  chain.pop_back();
  if (force)
    ForceUnloadAssetCache(fileName);
  else
    UnloadAssetByRefence(fileName);
}

void AssetBundleLoader::UnloadAsset(const std::string& abName) {
  std::vector<std::string> chain;
  Release(engine::AssetFile::BundleFileName(abName), false, chain);
}

void AssetBundleLoader::ForceUnloadAsset(const std::string& abName) {
  std::vector<std::string> chain;
  Release(engine::AssetFile::BundleFileName(abName), true, chain);
}

void AssetBundleLoader::UnloadAssetByRefence(const std::string& fileName) {
  AssetBundleCache* cache = AssetMgr::Ins()->GetAssetBundCache(fileName);
  // The record is removed only once the count has closed the bundle. Removal destroys the record,
  // so cache must not be used after it. A file with no record is passed over silently.
  if (cache && cache->Unload()) AssetMgr::Ins()->RemoveAssetBundCache(fileName);
}

void AssetBundleLoader::ForceUnloadAssetCache(const std::string& fileName) {
  AssetBundleCache* cache = AssetMgr::Ins()->GetAssetBundCache(fileName);
  // The first forced visit removes the record, so a second one through another branch finds
  // nothing and does no harm.
  if (cache && cache->ForceUnload()) AssetMgr::Ins()->RemoveAssetBundCache(fileName);
}

}  // namespace Korvel
