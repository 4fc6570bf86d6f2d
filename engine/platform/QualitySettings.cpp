/*
 * Stores the chosen quality level and two related settings in a Runtime extension; changing the
 * level leaves vSyncCount and antiAliasing as they were.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::QualitySettings {

namespace {
struct QualityState {
  int level = 2;  // the project's default: high
  int vSyncCount = 1;
  int antiAliasing = 0;
};
QualityState& S() { return Runtime::Get().Extension<QualityState>(); }
}  // namespace

const std::vector<std::string>& names() {
  static const std::vector<std::string> kNames{"Low", "Medium", "High"};
  return kNames;
}

int GetQualityLevel() { return S().level; }

// With three names the range is 0 to 2, so -1 becomes 0 and 7 becomes 2.
void SetQualityLevel(int level) { S().level = std::clamp(level, 0, static_cast<int>(names().size()) - 1); }

int vSyncCount() { return S().vSyncCount; }
void setVSyncCount(int count) { S().vSyncCount = count; }
int antiAliasing() { return S().antiAliasing; }
void setAntiAliasing(int samples) { S().antiAliasing = samples; }

}  // namespace engine::QualitySettings
