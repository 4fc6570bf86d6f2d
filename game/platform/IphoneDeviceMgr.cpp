/*
 * Classifies the device from the engine's model text: a prefix test for pads, an exact lookup for
 * phones. Init stores both results, and IsIphoneExtraHigt reads only those, so Init must run
 * first; until then the defaults, no pad and UnKnow, make it answer true.
 */
#include "game/platform/IphoneDeviceMgr.h"

#include <string_view>

#include "engine/platform/SystemInfo.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

namespace Korvel {

void IphoneDeviceMgr::Init() {
  isPad = IsPad();
  dev = InitDeviceModel();
}

bool IphoneDeviceMgr::IsPad() {
  const std::string model = engine::Text::ToLowerAscii(engine::Text::TrimAscii(engine::SystemInfo::deviceModel()));
  if (model.size() < 3) return false;
  // Three letters are enough to part "iPad13,4" ("ipa") from "iPhone14,7" ("iph").
  return model.compare(0, 3, "ipa") == 0;
}

IphoneDeviceModel IphoneDeviceMgr::InitDeviceModel() {
  const std::string& text = engine::SystemInfo::deviceModel();
  engine::Log::Info("设备型号：" + text);
  using M = IphoneDeviceModel;
  struct Entry {
    std::string_view model;
    M dev;
  };
  // Whole texts are listed because the numbers do not follow the model names: "iPhone14,5" is an
  // iPhone_13 but "iPhone14,7" an iPhone_14. Several texts may share a model, as "iPhone9,1" and
  // "iPhone9,3" do.
  static constexpr Entry kModels[] = {
      {"iPhone8,4", M::iPhone_SE_1},         {"iPhone12,8", M::iPhone_SE_2},       {"iPhone14,6", M::iPhone_SE_3},
      {"iPhone7,2", M::iPhone_6},            {"iPhone7,1", M::iPhone_6_PLUS},      {"iPhone9,1", M::iPhone_7},
      {"iPhone9,3", M::iPhone_7},            {"iPhone9,2", M::iPhone_7_PLUS},      {"iPhone9,4", M::iPhone_7_PLUS},
      {"iPhone10,1", M::iPhone_8},           {"iPhone10,4", M::iPhone_8},          {"iPhone10,2", M::iPhone_8_PLUS},
      {"iPhone10,5", M::iPhone_8_PLUS},      {"iPhone10,3", M::iPhone_X},          {"iPhone10,6", M::iPhone_X},
      {"iPhone11,8", M::iPhone_XR},          {"iPhone11,2", M::iPhone_XS},         {"iPhone11,4", M::iPhone_XS_MAX},
      {"iPhone11,6", M::iPhone_XS_MAX},      {"iPhone12,1", M::iPhone_11},         {"iPhone12,3", M::iPhone_11_PRO},
      {"iPhone12,5", M::iPhone_11_PRO_MAX},  {"iPhone13,2", M::iPhone_12},         {"iPhone13,1", M::iPhone_12_MINI},
      {"iPhone13,3", M::iPhone_12_PRO},      {"iPhone13,4", M::iPhone_12_PP0_MAX}, {"iPhone14,5", M::iPhone_13},
      {"iPhone14,4", M::iPhone_13_MINI},     {"iPhone14,2", M::iPhone_13_PRO},     {"iPhone14,3", M::iPhone_13_PP0_MAX},
      {"iPhone14,7", M::iPhone_14},          {"iPhone14,8", M::iPhone_14_PLUS},    {"iPhone15,2", M::iPhone_14_PRO},
      {"iPhone15,3", M::iPhone_14_PP0_MAX},  {"iPhone15,4", M::iPhone_15},         {"iPhone15,5", M::iPhone_15_PLUS},
      {"iPhone16,1", M::iPhone_15_PRO},      {"iPhone16,2", M::iPhone_15_PP0_MAX}, {"iPhone17,3", M::iPhone_16},
      {"iPhone17,4", M::iPhone_16_PLUS},     {"iPhone17,1", M::iPhone_16_PRO},     {"iPhone17,2", M::iPhone_16_PP0_MAX},
  };
  // The match is exact, case and spaces included, unlike the pad test.
  for (const Entry& e : kModels)
    if (e.model == text) return e.dev;
  return M::UnKnow;
}

bool IphoneDeviceMgr::IsIphoneExtraHigt() {
  // Must come before the model test: a pad is not in the table, so its dev is UnKnow, which would
  // count as tall.
  if (isPad) {
    engine::Log::Info("Pad");
    return false;
  }
  // Relies on the enum's order: iPhone_13_PP0_MAX stands before iPhone_14 and gives false,
  // iPhone_16 gives true. A new model has to be placed on the right side of iPhone_14. UnKnow
  // comes first in the enum, so it needs its own test.
  return dev == IphoneDeviceModel::UnKnow || dev >= IphoneDeviceModel::iPhone_14;
}

}  // namespace Korvel
