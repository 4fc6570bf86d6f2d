#include "engine/camera/Screen.h"

#include "engine/core/Runtime.h"

namespace engine::Screen {

namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
};
ScreenState& S() { return Runtime::Get().Extension<ScreenState>(); }
}  // namespace

int width() { return S().width; }
int height() { return S().height; }
void SetResolution(int w, int h) {
  if (w > 0 && h > 0) {
    S().width = w;
    S().height = h;
  }
}
float dpi() { return 326; }

}  // namespace engine::Screen
