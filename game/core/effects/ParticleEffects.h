#pragma once
// Particle components placed in templates: bursts at random intervals, and a
// speed controller over every emitter of an object.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace Korvel {

// Plays its emitters for stopTime seconds after each random pause of
// randomMin to randomMax seconds (game time).
class PlayOncePartice : public engine::Component {
 public:
  float randomMin = 3;
  float randomMax = 8;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  float playTime = 3;
  float stopTime = 2;
  float recordStopTime = 0;
  bool StartPlay = true;
  bool StrtStoped = false;

  void Start() override;
  void Update() override;
};

// One playback speed for every emitter of the object and below, kept within [0.1, 10].
class ParticleSpeedController : public engine::Component {
 public:
  float playbackSpeed = 1;
  bool playOnAwake = true;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<float> initialSimulationSpeeds;
  bool isPlaying = true;

  static constexpr float kMinSpeed = 0.1f;
  static constexpr float kMaxSpeed = 10;

  void Awake() override;
  void Start() override;
  void SetSpeed(float speed);
  void SpeedUp(float multiplier) { SetSpeed(playbackSpeed * multiplier); }
  void SlowDown(float divider) { SetSpeed(playbackSpeed / divider); }
  void Play();
  void Pause();
  void Stop();
  void TogglePlayPause();
  void ResetParticles();
  // Every emitter gets back the speed it had when the object was made.
  void ResetSpeed();
};

}  // namespace Korvel
