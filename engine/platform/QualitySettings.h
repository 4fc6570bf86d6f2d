#pragma once
// The engine's quality levels: a project's list of named settings (here low,
// medium and high) and the one in use. Headless nothing is drawn, so a level
// only records what the game chose.
#include <string>
#include <vector>

namespace engine::QualitySettings {

const std::vector<std::string>& names();
int GetQualityLevel();
// Out-of-range levels are clamped to the list, as the phone's engine does.
void SetQualityLevel(int level);
// Frames waited per vertical blank (0 none, 1 every blank, 2 every second)
// and the anti-aliasing sample count of the level in use.
int vSyncCount();
void setVSyncCount(int count);
int antiAliasing();
void setAntiAliasing(int samples);

}  // namespace engine::QualitySettings
