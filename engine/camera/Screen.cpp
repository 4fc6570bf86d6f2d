/*
 * Holds the screen's size and safe area as state of the current Runtime, so a different Runtime
 * has its own values.
 */
#include "engine/camera/Screen.h"

#include <optional>

#include "engine/core/Runtime.h"

namespace engine::Screen {

namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  std::optional<Rect> safeArea;
};
ScreenState& S() { return Runtime::Get().Extension<ScreenState>(); }
}  // namespace

int width() { return S().width; }
int height() { return S().height; }
void SetResolution(int w, int h) {
  // One bad dimension rejects the whole call: size and safe area both stay as they were.
  if (w > 0 && h > 0) {
    S().width = w;
    S().height = h;
    S().safeArea.reset();
  }
}
float dpi() { return 326; }

Rect safeArea() {
  const ScreenState& s = S();
  return s.safeArea.value_or(Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}
void SetSafeArea(Rect area) { S().safeArea = area; }

}  // namespace engine::Screen
