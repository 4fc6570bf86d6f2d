#include "game/core/device/PhoneLocation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/download/NetworkSetting.h"
#include "engine/util/Text.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {

ModuleRequest* SavedRequest() {
  PlayerData* data = PlayerDataMgr::Ins()->data.get();
  return data && data->moduleRequest ? data->moduleRequest.get() : nullptr;
}

int SavedCountryState() {
  const ModuleRequest* request = SavedRequest();
  return request ? request->countryState : 0;
}

// A text member, or a number given where a text is expected; absent or null gives "".
std::string TextMember(const nlohmann::json& j, const char* name) {
  if (!j.contains(name) || j[name].is_null()) return "";
  if (j[name].is_number_integer()) return std::to_string(j[name].get<int64_t>());
  return j[name].get<std::string>();
}

}  // namespace

void PhoneLocation::Init() {
  engine::DontDestroyOnLoad(gameObject());
  if (SavedCountryState() == 0) {
    isInit = false;
    engine::Routines::Start(GetCountryByIP(), this);
  } else {
    isInit = true;
  }
}

int PhoneLocation::GetMainLand() {
  if (isInit) return SavedCountryState();
  return IsMainLandLanguae() ? 1 : 2;
}

bool PhoneLocation::IsMainLandLanguae() {
  return DoravenSDKUtilsMgr::Ins()->GetPhoneLanguage() == PhoneLanguage::ChineseSimplified;
}

engine::Routine PhoneLocation::GetCountryByIP() {
  auto request = engine::WebRequest::Get(NetworkSetting::Get().phoneLocationUrl);
  request->SendWebRequest();
  engine::WebRequest* r = request.get();
  co_await engine::WaitUntil{[r] { return r->isDone(); }};
  if (r->result() != engine::WebRequest::Result::Success) {
    engine::Log::Error("Error fetching IP: " + r->error());
    co_return;
  }
  std::optional<ResponseParm> parm;
  try {
    auto j = nlohmann::json::parse(r->text());
    if (!j.is_null()) {
      if (!j.is_object()) throw std::runtime_error("not a JSON object");
      parm = ResponseParm{TextMember(j, "country"), TextMember(j, "country_iso")};
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("解析IP失败：") + e.what());
    co_return;
  }
  if (!parm) co_return;
  if (GameConfig::IsDebugModel()) engine::Log::Error("Country: " + parm->country);
  const std::string country = engine::Text::ToLowerAscii(parm->country);
  const std::string iso = engine::Text::ToLowerAscii(parm->country_iso);
  const bool mainland = country == "china" || iso == "cn" || iso == "chn" || iso == "156" || IsMainLandLanguae();
  if (ModuleRequest* saved = SavedRequest()) {
    saved->countryState = mainland ? 1 : 2;
    isInit = true;
  }
}

}  // namespace Korvel
