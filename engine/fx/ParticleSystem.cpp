/*
 * Simulates an effect as a bare list of particle ages, one float for each live particle. Play,
 * Stop, Pause and Clear only change flags and that list, on this system or on all those below it,
 * through ForEach. Update then does the work of each frame: it ages, removes the expired, and
 * emits what is due. playing_ outlasts emitting_ until the last particle is gone.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // A system still emitting keeps its clock, so Play after Pause resumes; after Stop it starts
    // from zero.
    if (!p.playing_ || !p.emitting_) {
      p.time_ = 0;
      p.emitDebt_ = 0;
    }
    p.playing_ = p.emitting_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p.particles_.clear();
    if (p.particles_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) particles_.push_back(0);
  if (count > 0) playing_ = true;
}

void ParticleSystem::OnEnable() {
  if (!awoken_) {
    // Only the first enabling can start the effect; switching the object off and on again does not
    // replay it.
    awoken_ = true;
    if (main.playOnAwake) Play(false);
  }
}

void ParticleSystem::Update() {
  if (!playing_ || paused_) return;
  double dt = double(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
  for (float& age : particles_) age += float(dt);
  std::erase_if(particles_, [this](float age) { return age >= main.startLifetime; });
  if (emitting_) {
    double before = time_;
    time_ += dt;
    double active = dt;
    if (!main.loop && time_ >= main.duration) {
      // The last step emits only for the time left: at 4.75 of 5 seconds, a step of 0.5 counts as
      // 0.25.
      active = std::max(0.0, double(main.duration) - before);
      emitting_ = false;
    }
    // The fraction of a particle carries over: at 10 per second, steps of 0.125 owe 1.25 each, so
    // they emit 1, 1, 1 and then 2.
    emitDebt_ += active * rateOverTime;
    int n = int(std::floor(emitDebt_));
    emitDebt_ -= n;
    Emit(n);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
