#pragma once
// The one place that opens asset bundles: the bundle manifest, bundles with
// their dependencies, reference counts, the template and sprite caches, the
// fonts, and the release of unreferenced assets every 300 seconds. Bundle
// files lie in PlatformLoadPath::GetAssetBundleDirPath() and begin after as
// many bytes as the scramble key's value. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Font.h"
#include "engine/time/Timer.h"
#include "game/core/assets/AssetBundleCache.h"
#include "game/core/assets/IAssetLoader.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AssetMgr : public Singleton<AssetMgr> {
 public:
  AssetMgr() { DisableFrameCalls(); }
  ~AssetMgr() override;

  std::shared_ptr<engine::Font> NormalFont, ES_FR_Font, JP_KR_Font, Thai_Font, Germania_Font, French_Font;
  std::unique_ptr<IAssetLoader> assetLoader;
  std::shared_ptr<engine::AssetBundleManifest> assetBundleManifest;
  std::shared_ptr<engine::AssetBundle> manifestAssetbundle;
  std::unordered_map<std::string, std::unique_ptr<AssetBundleCache>> assetBundleCachesDic;

  // Bundle mode, the manifest, the fonts and the 300-second release timer.
  void Init();

  std::shared_ptr<engine::Template> LoadObjPfefab(const std::string& name);
  engine::GameObject* LoadGameobj(const std::string& name);
  std::shared_ptr<engine::Sprite> LoadTexture(const std::string& abName, const std::string& textureName);
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> LoadAllTexture(const std::string& abName);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& abName, const std::string& assetName) {
    return assetLoader ? assetLoader->LoadAsset<T>(abName, assetName) : nullptr;
  }
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(const std::string& abName) {
    return assetLoader ? assetLoader->LoadAllAssets<T>(abName) : std::nullopt;
  }
  void UnloadAsset(const std::string& abName);
  void ForceUnloadAsset(const std::string& abName);

  // Opens a bundle by file name after its direct dependencies, or adds a
  // reference to it when it is open already; null (logged) when it does not open.
  AssetBundleCache* LoadAssetBundle(const std::string& abName, AssetType assetType);
  void LoadDependenciesAssets(const std::string& abName);
  // The manifest's direct dependencies of a bundle file, as listed (none without a manifest).
  std::vector<std::string> GetDependenciesAssets(const std::string& abName) const;
  AssetBundleCache* GetAssetBundCache(const std::string& abName);
  void RemoveAssetBundCache(const std::string& abName);

  void SetFont();
  void SetNormalFont();
  void SetES_FR_Font();
  void SetJP_KR_FontFont();
  void SetThai_Vin_FontFont();
  void SetGermania_Vin_Font();
  void SetFrench_Vin_Font();

  // The sheet assetName parsed as T (a table's row array or a single record),
  // or null; defined with the sheet loader (game/tables/loader/SheetLoader.h).
  template <class T>
  std::shared_ptr<T> GetExcleData(const std::string& assetName);
  // The sheet bundle "gamedatas.ab", opened on first use.
  engine::AssetBundle* ExcleDataCache();

  void LoadManifest();
  // Frees the assets that nothing references any more.
  void UnloadResousce();

  // Opens a bundle file of the bundle folder at the scramble key's offset.
  static std::shared_ptr<engine::AssetBundle> OpenBundleFile(const std::string& fileName, std::string* error = nullptr);

  // The assets that templates name, found through this manager (its start-up sets it).
  void ResolveTemplateAssets();

 private:
  void SetOneFont(std::shared_ptr<engine::Font>& field, const char* name, const char* missingText);
  std::vector<std::string> opening_;  // bundles being opened, outermost first
  engine::TimerId unloadTimer_;
};

}  // namespace Korvel
