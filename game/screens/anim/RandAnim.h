#pragma once
// Idle animations played at random: every 5 to 9 s a random clip of the
// object's animation player (AutoRandAnimat), or the first state of its
// animator (RandAnimPlayer).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace Korvel {

class AutoRandAnimat : public engine::Component {
 public:
  std::string TypeName() const override { return "AutoRandAnimat"; }
  engine::Ref<engine::Animation> animation;
  std::vector<std::string> clipName;
  float randTime = 0;

  void Start() override;
  void Update() override;
};

class RandAnimPlayer : public engine::Component {
 public:
  std::string TypeName() const override { return "RandAnimPlayer"; }
  engine::Ref<engine::Animator> animator;
  std::vector<std::string> clipName;
  float randTime = 0;
  engine::Ref<engine::ParticleSystem> eff;

  void Start() override;
  void Update() override;
  void PlayEff();
};

}  // namespace Korvel
