#pragma once
// Clip components placed in templates: a clip replayed at random intervals,
// and idle and attack clips in turn.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Korvel {

// Plays its clip on the first frame after Init, then again after a random 8 to 16 s.
class PlayOnecAnim : public engine::Component {
 public:
  bool m_startAnimation = false;
  float m_nextPlayTime = 0;
  std::string m_animName;
  engine::Ref<engine::Animation> m_animation;

  void Init(const std::string& animName);
  void PlayAnimation();
  void SetNextPlayTime();
  void Update() override;
};

// Idle for a random 4 to 8 s, then the attack clip once, then idle again.
class SwitchTwoAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animation> m_animation;
  std::string idleClipName;
  std::string attckClipName;
  bool m_startAnimation = false;
  bool m_playIdleAnim = false;
  float m_idleTime = 0;
  float m_attackTime = 0;
  float m_recordAttckTime = 0;
  bool m_playAttckAnim = false;
  bool m_init = false;

  void Awake() override { Init(idleClipName, attckClipName); }
  void Init(const std::string& idleClip, const std::string& attckClip);
  void SetIdleTime();
  void PlayIdleAnimation();
  void PlayAttackAnimation();
  void StopAnimation();
  void Update() override;
};

}  // namespace Korvel
