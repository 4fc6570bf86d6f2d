#pragma once
#include "engine/time/Clocks.h"

namespace engine {

// Which clock a timer or routine counts on: game-speed-scaled time or real time.
enum class TimeKind { Scaled, Real };

// The frame clocks. Scaled time stops at time scale 0; real (unscaled) time
// always runs. Inside FixedUpdate, deltaTime reads the fixed step.
namespace Time {
inline float deltaTime() { return detail::Clocks().deltaTime; }
inline float unscaledDeltaTime() { return detail::Clocks().unscaledDeltaTime; }
inline float time() { return static_cast<float>(detail::Clocks().time); }
inline double timeAsDouble() { return detail::Clocks().time; }
inline float unscaledTime() { return static_cast<float>(detail::Clocks().unscaledTime); }
inline double unscaledTimeAsDouble() { return detail::Clocks().unscaledTime; }
float realtimeSinceStartup();
float fixedDeltaTime();
void setFixedDeltaTime(float step);
float fixedTime();
inline float timeScale() { return detail::Clocks().timeScale; }
void setTimeScale(float scale);
float maximumDeltaTime();
void setMaximumDeltaTime(float v);
inline int frameCount() { return detail::Clocks().frameCount; }
int targetFrameRate();
void setTargetFrameRate(int fps);
bool inFixedTimeStep();
float timeSinceLevelLoad();
// The clock of a kind, for code that takes a TimeKind.
inline double Now(TimeKind kind) {
  const TimeState& t = detail::Clocks();
  return kind == TimeKind::Scaled ? t.time : t.unscaledTime;
}
}  // namespace Time

}  // namespace engine
