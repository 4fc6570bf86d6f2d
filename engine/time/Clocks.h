#pragma once
// The world's frame clocks as the frame driver keeps them. Time's readers
// are inline and read these straight: they are asked many times per frame.

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float frameDeltaTime = 0;  // deltaTime outside the fixed steps
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedTimeStep = false;
  double levelLoadTime = 0;
};

namespace detail {
// The clocks of the world now running; null until the first world is made.
extern TimeState* liveClocks;
// Makes the world (and so its clocks) on a read before there is one.
TimeState& FirstClocks();
inline TimeState& Clocks() { return liveClocks ? *liveClocks : FirstClocks(); }
}  // namespace detail

}  // namespace engine
