#include "engine/time/Time.h"

#include "engine/core/RuntimeState.h"

namespace engine::Time {

namespace {
TimeState& T() { return detail::State().time; }
}  // namespace

float deltaTime() { return T().deltaTime; }
float unscaledDeltaTime() { return T().unscaledDeltaTime; }
float time() { return static_cast<float>(T().time); }
double timeAsDouble() { return T().time; }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
double unscaledTimeAsDouble() { return T().unscaledTime; }
float realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float fixedDeltaTime() { return T().fixedDeltaTime; }
void setFixedDeltaTime(float step) { T().fixedDeltaTime = step > 0 ? step : 0.0001f; }
float fixedTime() { return static_cast<float>(T().fixedTime); }
float timeScale() { return T().timeScale; }
void setTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float maximumDeltaTime() { return T().maximumDeltaTime; }
void setMaximumDeltaTime(float v) { T().maximumDeltaTime = v; }
int frameCount() { return T().frameCount; }
int targetFrameRate() { return T().targetFrameRate; }
void setTargetFrameRate(int fps) { T().targetFrameRate = fps; }
bool inFixedTimeStep() { return T().inFixedTimeStep; }
float timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
double Now(TimeKind kind) { return kind == TimeKind::Scaled ? T().time : T().unscaledTime; }

}  // namespace engine::Time
