// The status bar's height for the screens that keep clear of a notch.
#include "engine/camera/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

float GlobalFunction::GetStatusBarHeight() {
  if (statusBarHeight >= 0) return statusBarHeight;
  const engine::Rect safe = engine::Screen::safeArea();
  const float screenHeight = static_cast<float>(engine::Screen::height());
  const float screenWidth = static_cast<float>(engine::Screen::width());
  // The canvas root is the screen manager's first child; without one the
  // height stays in pixels.
  float canvasHeight = screenHeight;
  if (engine::Transform* root = UIMgr::Ins()->transform(); root->childCount() > 0)
    if (auto* canvas = dynamic_cast<engine::RectTransform*>(root->GetChild(0))) canvasHeight = canvas->rect().height;
  statusBarHeight = (screenHeight - safe.height) / (screenHeight / canvasHeight);
  hasNotch = safe.x > 0 || safe.y > 0 || safe.width < screenWidth || safe.height < screenHeight;
  engine::Log::Error(CompositeFormat("是否是刘海屏：{0}__高度: {1}", {hasNotch, statusBarHeight}));
  return statusBarHeight;
}

}  // namespace Korvel
