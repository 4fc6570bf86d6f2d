#pragma once
// The component of every popup template: a money text that fades in, its
// animation, a particle system and a sound heard only while on screen. Any
// part may be missing from a template; its step is then skipped.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/screens/widgets/PlayAudioRender.h"

namespace Korvel {

class AiMove_Base;

class EffectPrefab : public engine::Component {
 public:
  static constexpr float kSoundDelay = 0.1f;

  EffectPrefab() { DisableFrameCalls(); }
  std::string TypeName() const override { return "EffectPrefab"; }

  engine::Ref<engine::Text> money_Text;
  engine::Ref<engine::CanvasGroup> Text_CGroup;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayAudioRender> playAudioRender;

  // A money popup; a boosted customer's reads "x2".
  void PlayEff(const BigInt& amount, AiMove_Base* ai);
  // Plays the particles upright, and calls back time seconds later.
  void PlayEff(std::function<void()> WaitEfOverAction, float time);
  void PlayAudio();
  void SetEffGoldText(const BigInt& amount);
  void Stop();
  void SetEffScale(float s);

  // The popup's text for an amount.
  static std::string MoneyText(const BigInt& amount, bool boosted);
};

}  // namespace Korvel
