/*
 * Picks an offset from the screen's height/width ratio and lowers the object by it when it awakes.
 */
#include "game/core/quality/IphoneXSetting.h"

#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"

namespace Korvel {

namespace {
float ScreenRatio() { return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()); }
}  // namespace

bool IphoneXSetting::IsExtraTallDevice() { return ScreenRatio() > 2.3f; }
bool IphoneXSetting::IsTallAspectRatio() { return ScreenRatio() > 2.0f; }

void IphoneXSetting::AdaptForAndroidDevices() {
  float lower = 0;
  // The stricter test comes first, as a ratio of 2.4 passes both: it lowers by 67, a ratio of 2.2
  // by 45.
  if (IsExtraTallDevice())
    lower = static_cast<float>(Hight + ExtraHigt);
  else if (IsTallAspectRatio())
    lower = static_cast<float>(Hight);
  if (lower == 0) return;
  engine::Vector3 p = transform()->localPosition();
  // Relative to the current position, so each further call lowers it again.
  p.y -= lower;
  transform()->setLocalPosition(p);
}

}  // namespace Korvel
