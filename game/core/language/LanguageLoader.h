#pragma once
// Finds and reads one language's text: from a downloaded bundle, the packed
// bundles or the packaged resources (by the settings record), or the editor file.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "game/core/language/LanguageData.h"

namespace Korvel {

class LanguageLoader {
 public:
  explicit LanguageLoader(std::string loadName) : loadLuanguageName(std::move(loadName)) {}

  std::string loadLuanguageName;

  std::optional<LanguageData> LoadLanguageText();
  std::optional<LanguageData> LoadLanguageInAssetBundle();
  std::optional<LanguageData> LoadLanguageInEditor();
  // A bundle opened directly is unloaded with its assets; else the asset
  // manager lets go of the bundle of that name.
  void UnLoadLanguageAsset(const std::shared_ptr<engine::AssetBundle>& assetBundle, const std::string& assetName);

  // "<load name lower-cased>_language_JsonData" and "<load name>_Language_JsonData.txt".
  std::string BundleName() const;
  std::string AssetName() const;
};

}  // namespace Korvel
