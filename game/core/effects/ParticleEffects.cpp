/*
 * Collects the particle emitters under a component once, then drives them as a group.
 * PlayOncePartice swaps between a waiting and a showing phase in Update, while
 * ParticleSpeedController applies one speed and one play state to its list on request. Emitters
 * are held as Refs that later steps test before use, since one may be gone by then.
 */
#include "game/core/effects/ParticleEffects.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/util/Random.h"

namespace Korvel {

namespace {
std::vector<engine::Ref<engine::ParticleSystem>> EmittersOf(engine::Component* c) {
  std::vector<engine::Ref<engine::ParticleSystem>> out;
  for (engine::ParticleSystem* p : c->GetComponentsInChildren<engine::ParticleSystem>(true)) out.emplace_back(p);
  return out;
}
}  // namespace

void PlayOncePartice::Start() {
  playTime = engine::Random::Global().FloatClosed(randomMin, randomMax);
  particleSystems = EmittersOf(this);
  for (auto& p : particleSystems) {
    if (!p) continue;
    p->Stop(false);
    // Looping keeps an emitter running until Update switches its object off after stopTime.
    p->main.loop = true;
    p->main.playOnAwake = false;
  }
  recordStopTime = stopTime;
}

void PlayOncePartice::Update() {
  const float dt = engine::Time::deltaTime();
  if (StartPlay) {
    playTime -= dt;
    if (playTime <= 0) {
      for (auto& p : particleSystems)
        if (p) {
          p->gameObject()->SetActive(true);
          p->Play(false);
        }
      StartPlay = false;
      StrtStoped = true;
      playTime = engine::Random::Global().FloatClosed(randomMin, randomMax);
    }
  }
  // Runs in the same frame that starts the burst, so with stopTime 2 and a 0.02 s frame the count
  // is already at 1.98.
  if (StrtStoped) {
    recordStopTime -= dt;
    if (recordStopTime <= 0) {
      for (auto& p : particleSystems)
        if (p) p->gameObject()->SetActive(false);
      StartPlay = true;
      StrtStoped = false;
      recordStopTime = stopTime;
    }
  }
}

void ParticleSpeedController::Awake() {
  particleSystems = EmittersOf(this);
  // Speeds are stored at the same index as their emitter; ResetSpeed relies on that pairing.
  initialSimulationSpeeds.clear();
  for (auto& p : particleSystems) initialSimulationSpeeds.push_back(p->main.simulationSpeed);
  SetSpeed(playbackSpeed);
}

void ParticleSpeedController::Start() {
  if (!playOnAwake) Pause();
}

void ParticleSpeedController::SetSpeed(float speed) {
  // Later steps build on the clamped value: SpeedUp(4) at 5 gives 10, and SlowDown(2) then gives
  // 5.
  playbackSpeed = std::clamp(speed, kMinSpeed, kMaxSpeed);
  for (auto& p : particleSystems)
    if (p) p->main.simulationSpeed = playbackSpeed;
}

void ParticleSpeedController::Play() {
  for (auto& p : particleSystems)
    if (p) p->Play(false);
  isPlaying = true;
}

void ParticleSpeedController::Pause() {
  for (auto& p : particleSystems)
    if (p) p->Pause(false);
  isPlaying = false;
}

void ParticleSpeedController::Stop() {
  for (auto& p : particleSystems)
    if (p) p->Stop(false);
  isPlaying = false;
}

void ParticleSpeedController::TogglePlayPause() {
  if (isPlaying)
    Pause();
  else
    Play();
}

void ParticleSpeedController::ResetParticles() {
  for (auto& p : particleSystems)
    if (p) {
      p->Stop(false);
      p->Clear(false);
      p->Play(false);
    }
  isPlaying = true;
}

void ParticleSpeedController::ResetSpeed() {
  for (size_t i = 0; i < particleSystems.size() && i < initialSimulationSpeeds.size(); ++i)
    if (particleSystems[i]) particleSystems[i]->main.simulationSpeed = initialSimulationSpeeds[i];
  // Emitters may differ in speed, so the first one's serves as the base for the next SpeedUp or
  // SlowDown.
  if (!initialSimulationSpeeds.empty()) playbackSpeed = initialSimulationSpeeds.front();
}

}  // namespace Korvel
