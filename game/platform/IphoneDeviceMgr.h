#pragma once
// The iPhone model the game runs on, from the engine's device-model text, and
// whether it is a pad. Nothing calls it on this build; it stands ready for the
// iOS build.
#include <string>

namespace Korvel {

enum class IphoneDeviceModel {
  UnKnow, iPhone_SE_1, iPhone_SE_2, iPhone_SE_3, iPhone_6, iPhone_6_PLUS, iPhone_7, iPhone_7_PLUS, iPhone_8,
  iPhone_8_PLUS, iPhone_X, iPhone_XR, iPhone_XS, iPhone_XS_MAX, iPhone_11, iPhone_11_PRO, iPhone_11_PRO_MAX,
  iPhone_12, iPhone_12_MINI, iPhone_12_PRO, iPhone_12_PP0_MAX, iPhone_13, iPhone_13_MINI, iPhone_13_PRO,
  iPhone_13_PP0_MAX, iPhone_14, iPhone_14_PLUS, iPhone_14_PRO, iPhone_14_PP0_MAX, iPhone_15, iPhone_15_PLUS,
  iPhone_15_PRO, iPhone_15_PP0_MAX, iPhone_16, iPhone_16_PLUS, iPhone_16_PRO, iPhone_16_PP0_MAX,
};

class IphoneDeviceMgr {
 public:
  IphoneDeviceMgr() = delete;

  static void Init();
  // A model text starting "ipa" (any case, trimmed) is a pad; one shorter
  // than three characters is not.
  static bool IsPad();
  static IphoneDeviceModel InitDeviceModel();
  // A tall screen: iPhone 14 and later, and any unlisted model; never a pad.
  static bool IsIphoneExtraHigt();

  static inline bool isPad = false;
  static inline IphoneDeviceModel dev = IphoneDeviceModel::UnKnow;
};

}  // namespace Korvel
