/*
 * Reads the client id and token from a packaged JSON text; Load fetches the asset and FromJson
 * checks its shape.
 */
#include "game/platform/taptap/TapTapSetting.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Log.h"

namespace Korvel {

std::optional<TapTapSetting> TapTapSetting::FromJson(const std::string& text, std::string* error) {
  // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
  // fails the test below like any wrong shape.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("clientId") || !j.contains("clientToken") || !j["clientId"].is_string() ||
      !j["clientToken"].is_string()) {
    if (error) *error = "expected an object with the texts clientId and clientToken";
    return std::nullopt;
  }
  return TapTapSetting{j["clientId"].get<std::string>(), j["clientToken"].get<std::string>()};
}

std::optional<TapTapSetting> TapTapSetting::Load() {
  // Shared by both steps, so the log line names whichever of them failed.
  std::string error;
  auto asset = engine::Resources::Load<engine::TextAsset>(kAssetPath, &error);
  std::optional<TapTapSetting> setting;
  if (asset) setting = FromJson(asset->text(), &error);
  if (!setting) engine::Log::Error(std::string("TapTap 客户端设置读取失败：") + kAssetPath + "：" + error);
  return setting;
}

}  // namespace Korvel
