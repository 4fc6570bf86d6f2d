/*
 * Starts animation clips from countdowns kept in Update. Both components stay inert until Init
 * finds an Animation and a clip name, then draw random waits from the shared generator.
 * SwitchTwoAnimation alternates two phases, with m_playAttckAnim telling which of its two timers
 * is running.
 */
#include "game/core/effects/ClipAnimations.h"

#include "engine/time/Time.h"
#include "engine/util/Random.h"

namespace Korvel {

void PlayOnecAnim::Init(const std::string& animName) {
  m_animation = GetComponent<engine::Animation>();
  if (!m_animation) return;
  m_animName = animName;
  if (!m_animName.empty()) m_startAnimation = true;
}

void PlayOnecAnim::PlayAnimation() {
  if (m_animation) m_animation->Play(m_animName);
}

void PlayOnecAnim::SetNextPlayTime() { m_nextPlayTime = engine::Random::Global().FloatClosed(8, 16); }

void PlayOnecAnim::Update() {
  if (!m_startAnimation) return;
  m_nextPlayTime -= engine::Time::deltaTime();
  if (m_nextPlayTime < 0) {
    PlayAnimation();
    SetNextPlayTime();
  }
}

void SwitchTwoAnimation::Init(const std::string& idleClip, const std::string& attckClip) {
  idleClipName = idleClip;
  attckClipName = attckClip;
  // The flag limits the setup to the first call, which may be the one from Awake; later calls only
  // replace the names.
  if (m_init) return;
  m_init = true;
  m_animation = GetComponent<engine::Animation>();
  if (!m_animation || attckClipName.empty()) return;
  // Looping lets a short idle clip fill the 4 to 8 s wait; the attack clip is ended by the timer
  // set from its length.
  m_animation->loopClips = true;
  SetIdleTime();
  if (m_animation->GetClip(idleClipName)) PlayIdleAnimation();
  // Without this clip the attack time stays 0, so the attack phase ends on the following frame.
  if (const engine::AnimationClip* attack = m_animation->GetClip(attckClipName)) {
    m_attackTime = attack->length;
    m_recordAttckTime = attack->length;
  }
  m_startAnimation = true;
}

void SwitchTwoAnimation::SetIdleTime() { m_idleTime = engine::Random::Global().FloatClosed(4, 8); }

void SwitchTwoAnimation::PlayIdleAnimation() {
  m_playIdleAnim = true;
  m_playAttckAnim = false;
  if (m_animation) m_animation->Play(idleClipName);
}

void SwitchTwoAnimation::PlayAttackAnimation() {
  m_playAttckAnim = true;
  m_playIdleAnim = false;
  if (m_animation) m_animation->Play(attckClipName);
}

void SwitchTwoAnimation::StopAnimation() {
  if (m_animation) m_animation->Stop();
}

void SwitchTwoAnimation::Update() {
  if (!m_startAnimation) return;
  const float dt = engine::Time::deltaTime();
  if (!m_playAttckAnim) {
    m_idleTime -= dt;
    if (m_idleTime < 0) PlayAttackAnimation();
  } else {
    m_attackTime -= dt;
    if (m_attackTime < 0) {
      SetIdleTime();
      // Refilled for the next round: a 1.5 s clip counts down from 1.5 again.
      m_attackTime = m_recordAttckTime;
      PlayIdleAnimation();
    }
  }
}

}  // namespace Korvel
