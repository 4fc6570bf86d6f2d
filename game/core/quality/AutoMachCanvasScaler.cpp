/*
 * Compares the screen's height/width ratio with the design's and sets the canvas's match value
 * from it.
 */
#include "game/core/quality/AutoMachCanvasScaler.h"

#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"

namespace Korvel {

void AutoMachCanvasScaler::SetScaler(bool rever) {
  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) return;
  const float r = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const float b = BaseResolution.y / BaseResolution.x;
  // A 1080x2400 screen has 2.22 against 1.78: height if rever, else width. Equal ratios give
  // width.
  const bool useHeight = rever ? r > b : r < b;
  canvas->matchWidthOrHeight = useHeight ? MatchHeight : MatchWidth;
  canvas->Refresh();
}

}  // namespace Korvel
