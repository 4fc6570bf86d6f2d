#pragma once
// The size of the screen the game draws to, in pixels. Headless it is a
// phone's portrait screen unless a test or a window sets another.
namespace engine::Screen {

int width();
int height();
void SetResolution(int width, int height);
float dpi();

}  // namespace engine::Screen
