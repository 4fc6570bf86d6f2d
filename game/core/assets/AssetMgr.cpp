/*
 * Opens bundle files, keeps one counted record for each in assetBundleCachesDic and answers asset
 * requests through the loader. A request goes from here to assetLoader, which comes back to
 * LoadAssetBundle for the bundle itself. That call either counts a reference on an open record or
 * opens the dependencies and then the file. Init must run first, since the loader, the manifest
 * and the fonts are set up there.
 */
#include "game/core/assets/AssetMgr.h"

#include <algorithm>

#include "engine/anim/AnimationData.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/TextAsset.h"
#include "game/core/assets/AssetBundleLoader.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/serialize/EncryptHelp.h"

namespace Korvel {

AssetMgr::~AssetMgr() = default;

void AssetMgr::Init() {
  // Assets always come from bundles, whatever the stored settings say.
  if (GameConfig* config = GameConfig::GameSetting()) config->assetLoadMode = AssetLoadMode::AssetBundleMode;
  engine::DontDestroyOnLoad(gameObject());
  // The loader and the manifest come before SetFont: fonts load through assetLoader, and their
  // bundles need the manifest to find their dependencies.
  assetLoader = std::make_unique<AssetBundleLoader>();
  LoadManifest();
  ResolveTemplateAssets();
  SetFont();
  // The check keeps a second Init from starting a second timer.
  if (!unloadTimer_)
    unloadTimer_ = engine::Timer::Every(300, [this] { UnloadResousce(); }, engine::TimeKind::Scaled, this, 300);
}

// The key's value is used as the byte offset at which the bundle begins. A negative key counts as
// 0, because -1 cast to uint64_t would become an offset of 18446744073709551615.
std::shared_ptr<engine::AssetBundle> AssetMgr::OpenBundleFile(const std::string& fileName, std::string* error) {
  int key = EncryptHelp::GetKey();
  return engine::AssetBundle::LoadFromFile(PlatformLoadPath::GetAssetBundleDirPath() + fileName,
                                           static_cast<uint64_t>(std::max(key, 0)), error);
}

void AssetMgr::LoadManifest() {
  const std::string name = PlatformLoadPath::GetRunTimePlatformName();
  // The manifest's bundle is named after the platform and opened directly, so it has no record or
  // count in assetBundleCachesDic; manifestAssetbundle holds it.
  manifestAssetbundle = OpenBundleFile(name);
  if (manifestAssetbundle)
    assetBundleManifest = manifestAssetbundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  // Without a manifest every bundle opens with no dependencies.
  if (!assetBundleManifest) engine::Log::Error("加载 " + name + " 出错！");
}

std::vector<std::string> AssetMgr::GetDependenciesAssets(const std::string& abName) const {
  if (!assetBundleManifest) return {};
  return assetBundleManifest->GetDirectDependencies(abName);
}

void AssetMgr::LoadDependenciesAssets(const std::string& abName) {
  for (const auto& dependency : GetDependenciesAssets(abName)) {
    std::string file = engine::AssetFile::Lower(dependency);
    // A manifest that lists a bundle among its own dependencies must not loop.
    if (std::find(opening_.begin(), opening_.end(), file) != opening_.end()) {
      engine::Log::Error("ab包依赖成环:" + abName + " -> " + file);
      continue;
    }
    LoadAssetBundle(file, AssetType::None);
  }
}

AssetBundleCache* AssetMgr::LoadAssetBundle(const std::string& abName, AssetType assetType) {
  if (AssetBundleCache* open = GetAssetBundCache(abName)) {
    open->AddRefenceCount();
    return open;
  }
  // A bundle gets its record only after its dependencies are open, so the lookup above cannot
  // notice a loop. This entry does, and it must be popped once the dependencies are done.
  opening_.push_back(abName);
  LoadDependenciesAssets(abName);
  opening_.pop_back();
  auto bundle = OpenBundleFile(abName);
  if (!bundle) {
    engine::Log::Error("加载 " + abName + " 出错！");
    return nullptr;
  }
  // The record is made only after the file has opened, so a failure leaves no entry and a later
  // call tries again. Its count starts at 1, which is the caller's reference. The map owns the
  // record: the returned pointer survives other insertions but not RemoveAssetBundCache for this
  // name.
  auto& record = assetBundleCachesDic[abName];
  record = std::make_unique<AssetBundleCache>(std::move(bundle), assetType);
  return record.get();
}

AssetBundleCache* AssetMgr::GetAssetBundCache(const std::string& abName) {
  auto it = assetBundleCachesDic.find(abName);
  return it == assetBundleCachesDic.end() ? nullptr : it->second.get();
}

void AssetMgr::RemoveAssetBundCache(const std::string& abName) {
  // Erasing destroys the record, and with it the record's hold on the bundle.
  if (!assetBundleCachesDic.erase(abName)) engine::Log::Error("找不到ab包:" + abName + "的缓存");
}

void AssetMgr::ResolveTemplateAssets() {
  // The resolver captures nothing and looks the manager up at each call. Types are matched
  // exactly, so a class derived from a listed one falls through to the error and gives null.
  engine::Templates::SetAssetResolver(
      [](std::string_view bundle, std::string_view name, const std::type_info& type) -> std::shared_ptr<engine::Asset> {
        AssetMgr* m = AssetMgr::Ins();
        std::string b(bundle), n(name);
        // Sprites take their own path because LoadTexture builds them from a Texture2D and caches
        // them; the other types are loaded from the bundle as they are.
        if (type == typeid(engine::Sprite)) return m->LoadTexture(b, n);
        if (type == typeid(engine::Texture2D)) return m->LoadAsset<engine::Texture2D>(b, n);
        if (type == typeid(engine::Font)) return m->LoadAsset<engine::Font>(b, n);
        if (type == typeid(engine::AudioClip)) return m->LoadAsset<engine::AudioClip>(b, n);
        if (type == typeid(engine::TextAsset)) return m->LoadAsset<engine::TextAsset>(b, n);
        if (type == typeid(engine::Template)) return m->LoadAsset<engine::Template>(b, n);
        if (type == typeid(engine::AnimatorController)) return m->LoadAsset<engine::AnimatorController>(b, n);
        if (type == typeid(engine::SkeletonData)) return m->LoadAsset<engine::SkeletonData>(b, n);
        engine::Log::Error("加载:" + b + ":" + n + "错误！！");
        return nullptr;
      });
}

// This and the forwarding calls below give an empty result, or do nothing, until Init has created
// assetLoader.
std::shared_ptr<engine::Template> AssetMgr::LoadObjPfefab(const std::string& name) {
  return assetLoader ? assetLoader->LoadObjPfefab(name) : nullptr;
}

engine::GameObject* AssetMgr::LoadGameobj(const std::string& name) {
  return assetLoader ? assetLoader->LoadGameobj(name) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetMgr::LoadTexture(const std::string& abName, const std::string& textureName) {
  return assetLoader ? assetLoader->LoadTexture(abName, textureName) : nullptr;
}

std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> AssetMgr::LoadAllTexture(
    const std::string& abName) {
  return assetLoader ? assetLoader->LoadAllTexture(abName) : std::nullopt;
}

void AssetMgr::UnloadAsset(const std::string& abName) {
  if (assetLoader) assetLoader->UnloadAsset(abName);
}

void AssetMgr::ForceUnloadAsset(const std::string& abName) {
  if (assetLoader) assetLoader->ForceUnloadAsset(abName);
}

// The bundle and the font inside it share one name. When the font is missing, field keeps what it
// held before, which is null on a first start.
void AssetMgr::SetOneFont(std::shared_ptr<engine::Font>& field, const char* name, const char* missingText) {
  if (auto font = LoadAsset<engine::Font>(name, name))
    field = std::move(font);
  else
    engine::Log::Error(missingText);
}

// The fonts are independent: one that is missing is logged and the rest still load.
void AssetMgr::SetFont() {
  SetNormalFont();
  SetES_FR_Font();
  SetJP_KR_FontFont();
  SetThai_Vin_FontFont();
  SetGermania_Vin_Font();
  SetFrench_Vin_Font();
}

void AssetMgr::SetNormalFont() { SetOneFont(NormalFont, "Normal_Font", "找不到通用字体"); }
void AssetMgr::SetES_FR_Font() { SetOneFont(ES_FR_Font, "ES_FR_Font", "找不到ES_FR_Font"); }
void AssetMgr::SetJP_KR_FontFont() { SetOneFont(JP_KR_Font, "JP_KR_Font", "找不到JP_KR_Font"); }
void AssetMgr::SetThai_Vin_FontFont() { SetOneFont(Thai_Font, "Thai_Font", "Thai_Font"); }
void AssetMgr::SetGermania_Vin_Font() { SetOneFont(Germania_Font, "Germania_Font", "Germania_Font"); }
void AssetMgr::SetFrench_Vin_Font() { SetOneFont(French_Font, "French_Font", "French_Font"); }

// Assets are shared objects: one that nothing holds any more is freed the
// moment its last holder lets go, so the batch release has nothing left to free.
void AssetMgr::UnloadResousce() {}

}  // namespace Korvel
