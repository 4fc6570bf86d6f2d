#pragma once
// A particle effect stand-in: it keeps the state the game reads and sets
// (playing, paused, stopped, the count of live particles) without drawing.
// Emission runs rateOverTime per second for duration seconds (again and
// again when looping); each particle lives startLifetime.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 1;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    Color startColor;  // the colour new particles start with
  };
  std::string TypeName() const override { return "ParticleSystem"; }
  MainModule main;
  float rateOverTime = 10;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  int particleCount() const { return int(particles_.size()); }
  float time() const { return float(time_); }

  void OnEnable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F fn);
  std::vector<float> particles_;  // age of each live particle
  double time_ = 0, emitDebt_ = 0;
  bool playing_ = false, paused_ = false, emitting_ = false, awoken_ = false;
};

}  // namespace engine
