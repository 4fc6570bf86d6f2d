/*
 * Counts down a random wait in each component, plays a clip or state when it runs out and draws
 * the next wait.
 */
#include "game/screens/anim/RandAnim.h"

#include "engine/time/Time.h"
#include "engine/util/Random.h"

namespace Korvel {

namespace {
// The upper bound is excluded, so waits are whole seconds from 5 to 9.
float NextWait() { return static_cast<float>(engine::Random::Global().IntHalfOpen(5, 10)); }
}  // namespace

void AutoRandAnimat::Start() {
  animation = GetComponent<engine::Animation>();
  if (animation && !clipName.empty()) animation->Play(clipName[0]);
  randTime = NextWait();
}

void AutoRandAnimat::Update() {
  randTime -= engine::Time::deltaTime();
  if (randTime >= 0) return;
  if (animation && !clipName.empty())
    animation->Play(clipName[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(clipName.size())))]);
  // Drawn even when nothing could be played, so the countdown always starts again.
  randTime = NextWait();
}

void RandAnimPlayer::Start() {
  animator = GetComponent<engine::Animator>();
  randTime = NextWait();
}

void RandAnimPlayer::Update() {
  randTime -= engine::Time::deltaTime();
  if (randTime >= 0) return;
  // The list may hold more names, but only the first is used.
  if (animator && !clipName.empty()) animator->Play(clipName[0]);
  randTime = NextWait();
}

void RandAnimPlayer::PlayEff() {
  if (eff) eff->Play();
}

}  // namespace Korvel
