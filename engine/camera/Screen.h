#pragma once
// The size of the screen the game draws to, in pixels. Headless it is a
// phone's portrait screen unless a test or a window sets another.
#include "engine/assets/Texture.h"

namespace engine::Screen {

int width();
int height();
void SetResolution(int width, int height);
float dpi();
// The part of the screen clear of notches and rounded corners, in pixels from
// the lower left; the whole screen unless a device (or a test) says otherwise.
// A new resolution clears it back to the whole screen.
Rect safeArea();
void SetSafeArea(Rect area);

}  // namespace engine::Screen
