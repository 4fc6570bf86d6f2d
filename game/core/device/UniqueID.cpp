#include "game/core/device/UniqueID.h"

#include "engine/platform/SystemInfo.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameConfig.h"

namespace Korvel {

std::string UniqueID::GetUniqueID() { return GetAndroidUniqueID(); }

std::string UniqueID::GetAndroidUniqueID() {
  const std::string id = std::string() + ":" + GetMacAddress() + ":" + engine::SystemInfo::deviceUniqueIdentifier();
  if (GameConfig::IsDebugModel()) engine::Log::Error("安卓唯一ID：" + id);
  return id;
}

std::string UniqueID::GetMacAddress() {
  std::string address;
  for (const auto& ni : engine::SystemInfo::networkInterfaces()) {
    address = ni.PhysicalAddressText();
    if (ni.description == "en0" || !address.empty()) break;
  }
  return address;
}

std::string UniqueID::GetIOSUniqueID() { return {}; }

std::string UniqueID::GetAndroidID() { return engine::SystemInfo::AndroidSecureSetting("android_id"); }

}  // namespace Korvel
