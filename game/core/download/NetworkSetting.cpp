/*
 * Reads the packaged JSON setting on the first Get and keeps it in per-runtime state, so later
 * calls return the stored value. Set fills the same slot: made before the first Get, it keeps Get
 * from reading the resource, and made later it replaces what was loaded.
 */
#include "game/core/download/NetworkSetting.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Korvel {

namespace {

struct NetworkSettingState {
  std::optional<NetworkSetting> setting;
};

NetworkSetting Load() {
  std::string error;
  NetworkSetting s;
  if (auto asset = engine::Resources::Load<engine::TextAsset>(NetworkSetting::kAssetPath, &error)) {
    // Exceptions are off here: malformed text yields a discarded value, which is_object() turns
    // away, so it ends in the logged error below.
    auto j = nlohmann::json::parse(asset->text(), nullptr, false);
    if (j.is_object() && j.value("assetServerUrl", nlohmann::json()).is_string() &&
        j.value("phoneLocationUrl", nlohmann::json()).is_string()) {
      s.assetServerUrl = j["assetServerUrl"].get<std::string>();
      s.phoneLocationUrl = j["phoneLocationUrl"].get<std::string>();
      auto text = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
      };
      auto millis = [&](const char* key, long& out) {
        // Zero, negative or non-integer values keep the default, so a cdkConnectTimeoutMs of 0
        // leaves 10000.
        if (j.contains(key) && j[key].is_number_integer() && j[key].get<long>() > 0) out = j[key].get<long>();
      };
      text("supportEmail", s.supportEmail);
      text("cdkUrl", s.cdkUrl);
      text("cdkCaFile", s.cdkCaFile);
      millis("cdkConnectTimeoutMs", s.cdkConnectTimeoutMs);
      millis("cdkTotalTimeoutMs", s.cdkTotalTimeoutMs);
      return s;
    }
    error = "expected an object with the texts assetServerUrl and phoneLocationUrl";
  }
  engine::Log::Error(std::string("网络设置读取失败：") + NetworkSetting::kAssetPath + "：" + error);
  return s;
}

}  // namespace

const NetworkSetting& NetworkSetting::Get() {
  auto& s = engine::Runtime::Get().Extension<NetworkSettingState>();
  // A failed load is stored as well, so its error is logged once and the read is not retried.
  if (!s.setting) s.setting = Load();
  return *s.setting;
}

void NetworkSetting::Set(NetworkSetting setting) {
  engine::Runtime::Get().Extension<NetworkSettingState>().setting = std::move(setting);
}

}  // namespace Korvel
