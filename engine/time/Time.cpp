/*
 * Getters and setters over the world's TimeState, reached through Clocks(), which makes the world
 * if there is none yet; no clock is advanced here.
 */
#include "engine/time/Time.h"

#include "engine/core/RuntimeState.h"

namespace engine {

namespace detail {
TimeState* liveClocks = nullptr;
TimeState& FirstClocks() { return State().time; }
}  // namespace detail

namespace Time {

namespace {
TimeState& T() { return detail::Clocks(); }
}  // namespace

float realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float fixedDeltaTime() { return T().fixedDeltaTime; }
// A step of zero or less becomes 0.0001, so the stored step stays above zero.
void setFixedDeltaTime(float step) { T().fixedDeltaTime = step > 0 ? step : 0.0001f; }
float fixedTime() { return static_cast<float>(T().fixedTime); }
void setTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float maximumDeltaTime() { return T().maximumDeltaTime; }
void setMaximumDeltaTime(float v) { T().maximumDeltaTime = v; }
int targetFrameRate() { return T().targetFrameRate; }
void setTargetFrameRate(int fps) { T().targetFrameRate = fps; }
bool inFixedTimeStep() { return T().inFixedTimeStep; }
// Subtracted as doubles, so rounding to float touches only the smaller difference.
float timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }

}  // namespace Time

}  // namespace engine
