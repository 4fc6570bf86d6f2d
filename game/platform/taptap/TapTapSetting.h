#pragma once
// The game's platform client id and token: build settings, shipped as the
// packaged resource "ModulesAssets/TapTapSetting" ({"clientId": ..,
// "clientToken": ..}). Read when the SDK starts; never logged.
#include <optional>
#include <string>

namespace Korvel {

struct TapTapSetting {
  std::string clientId;
  std::string clientToken;

  static constexpr const char* kAssetPath = "ModulesAssets/TapTapSetting";
  // Nothing (logged, without the values) when the asset is missing or malformed.
  static std::optional<TapTapSetting> Load();
  static std::optional<TapTapSetting> FromJson(const std::string& text, std::string* error);
};

}  // namespace Korvel
