#pragma once
// Moves a screen element down on tall screens, clear of a status bar or a
// notch: by Hight above a height/width ratio of 2.0, by Hight + ExtraHigt
// above 2.3.
#include "engine/core/Component.h"

namespace Korvel {

class IphoneXSetting : public engine::Component {
 public:
  IphoneXSetting() { DisableFrameCalls(); }
  int Hight = 45;
  int ExtraHigt = 22;

  void Awake() override { AdaptForAndroidDevices(); }
  void AdaptForAndroidDevices();
  static bool IsExtraTallDevice();
  static bool IsTallAspectRatio();
};

}  // namespace Korvel
