/*
 * Loads the text of one language from the source the settings select and parses it into a
 * LanguageData. LoadLanguageText chooses between the editor file and the bundle path, and the
 * bundle path chooses again between downloaded, resource and packed text. Both paths build their
 * names from loadLuanguageName and end in ParseLogged. A failure gives an empty optional, and
 * exceptions derived from std::exception are caught here, so callers need only test the result.
 */
#include "game/core/language/LanguageLoader.h"

#include <filesystem>

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/ModuleFilePath.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/serialize/EncryptHelp.h"

namespace Korvel {

namespace {

// Parses a language text, logging the outcome as both loaders do.
std::optional<LanguageData> ParseLogged(const std::string& text) {
  std::string error;
  std::optional<LanguageData> data = LanguageData::FromJson(text, error);
  if (!data) {
    engine::Log::Error("加载语言表失败:" + error);
    return std::nullopt;
  }
  engine::Log::Error("加载多语言成功");
  return data;
}
}  // namespace

// Only the load name and the prefix are lower-cased; the last part keeps its case, so the whole
// name must not be lower-cased.
std::string LanguageLoader::BundleName() const {
  return engine::AssetFile::Lower(loadLuanguageName) + engine::AssetFile::Lower(std::string(ModuleFilePath::LanguagePrefix)) +
         std::string(ModuleFilePath::jsonDataExtraName);
}

std::string LanguageLoader::AssetName() const {
  return loadLuanguageName + std::string(ModuleFilePath::LanguagePrefix) + std::string(ModuleFilePath::jsonDataExtraName) +
         std::string(ModuleFilePath::jsonSuffix);
}

// Without a settings record the bundle path is taken.
std::optional<LanguageData> LanguageLoader::LoadLanguageText() {
  GameConfig* setting = GameConfig::GameSetting();
  if (setting && setting->assetLoadMode == AssetLoadMode::EditorMode) return LoadLanguageInEditor();
  return LoadLanguageInAssetBundle();
}

std::optional<LanguageData> LanguageLoader::LoadLanguageInAssetBundle() {
  try {
    const std::string bundle = BundleName();
    const std::string asset = AssetName();
    // Our bundles name an asset by its file name without the extension.
    const std::string entry = engine::AssetFile::AssetNameOf(asset);
    GameConfig* setting = GameConfig::GameSetting();
    std::shared_ptr<engine::TextAsset> text;
    // Stays null unless a downloaded bundle supplies the text; UnLoadLanguageAsset uses that to
    // decide what to unload.
    std::shared_ptr<engine::AssetBundle> opened;
    if (setting && setting->UseOnlineServerDownload) {
      // Downloaded bundles keep their file names from the content manifests, as packaged.
      const std::filesystem::path downloaded =
          std::filesystem::path(PlatformLoadPath::GetAssetBundleLocalPath()) / engine::AssetFile::BundleFileName(bundle);
      // A bundle that has not been downloaded is no error: the packed one is used instead.
      if (std::filesystem::is_regular_file(downloaded)) {
        std::string error;
        opened = engine::AssetBundle::LoadFromFile(downloaded, static_cast<uint64_t>(EncryptHelp::GetKey()), &error);
        if (opened) text = opened->LoadAsset<engine::TextAsset>(entry, &error);
        // Covers both a bundle that did not open and one that opened without the entry; error
        // holds the reason in the log line.
        if (!text) {
          engine::Log::Error("加载多语言出错" + asset + "::" + error);
          if (opened) opened->Unload(true);
          // Once the fallback is used, the text belongs to the asset manager. Resetting opened
          // sends the later unload there and keeps this bundle from being unloaded twice.
          opened.reset();
          text = AssetMgr::Ins()->LoadAsset<engine::TextAsset>(bundle, entry);
        }
      } else {
        text = AssetMgr::Ins()->LoadAsset<engine::TextAsset>(bundle, entry);
      }
    } else if (setting && setting->excleLoadMode == ExcleLoadMode::Resources) {
      text = engine::Resources::Load<engine::TextAsset>(std::string(kResourcesFolder) + "/" + loadLuanguageName +
                                                        std::string(ModuleFilePath::LanguagePrefix) +
                                                        std::string(ModuleFilePath::jsonDataExtraName));
    } else {
      text = AssetMgr::Ins()->LoadAsset<engine::TextAsset>(bundle, entry);
    }
    if (!text) {
      engine::Log::Error("多语言缺少配置:" + loadLuanguageName);
      return std::nullopt;
    }
    // The content is copied out before the unload, because Unload(true) destroys the assets loaded
    // from the bundle, this text included.
    const std::string content = text->text();
    UnLoadLanguageAsset(opened, asset);
    return ParseLogged(content);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("加载语言表失败:") + e.what());
    return std::nullopt;
  }
}

// Reads the plain JSON file under the language data root, with no bundle involved. A missing file
// and a failed read are logged with different messages.
std::optional<LanguageData> LanguageLoader::LoadLanguageInEditor() {
  try {
    const std::filesystem::path file = ModuleFilePath::GetJsonLanguageDatasRoot() + "/" + AssetName();
    if (!std::filesystem::is_regular_file(file)) {
      engine::Log::Error("加载语言表失败:未配置" + loadLuanguageName);
      return std::nullopt;
    }
    bool ok = false;
    std::string text = engine::Resources::ReadFile(file, &ok);
    if (!ok) {
      engine::Log::Error("加载语言表失败:" + file.string());
      return std::nullopt;
    }
    // An empty file returns nothing without a message here; LanguageMgr::Init still logs that the
    // load failed.
    if (text.empty()) return std::nullopt;
    return ParseLogged(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("加载语言表失败:") + e.what());
    return std::nullopt;
  }
}

void LanguageLoader::UnLoadLanguageAsset(const std::shared_ptr<engine::AssetBundle>& assetBundle, const std::string&) {
  if (assetBundle) {
    assetBundle->Unload(true);
    return;
  }
  // Uses the same BundleName that the load used, so the manager finds the matching bundle.
  AssetMgr::Ins()->ForceUnloadAsset(BundleName());
}

}  // namespace Korvel
