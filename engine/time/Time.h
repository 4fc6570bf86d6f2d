#pragma once

namespace engine {

// Which clock a timer or routine counts on: game-speed-scaled time or real time.
enum class TimeKind { Scaled, Real };

// The frame clocks. Scaled time stops at time scale 0; real (unscaled) time
// always runs. Inside FixedUpdate, deltaTime reads the fixed step.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
double timeAsDouble();
float unscaledTime();
double unscaledTimeAsDouble();
float realtimeSinceStartup();
float fixedDeltaTime();
void setFixedDeltaTime(float step);
float fixedTime();
float timeScale();
void setTimeScale(float scale);
float maximumDeltaTime();
void setMaximumDeltaTime(float v);
int frameCount();
int targetFrameRate();
void setTargetFrameRate(int fps);
bool inFixedTimeStep();
float timeSinceLevelLoad();
// The clock of a kind, for code that takes a TimeKind.
double Now(TimeKind kind);
}  // namespace Time

}  // namespace engine
