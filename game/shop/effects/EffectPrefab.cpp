/*
 * Plays a popup's text, animation, particles and delayed sound, and composes the money text. The
 * two PlayEff overloads are the entry points: one shows an amount, the other plays the particles
 * and calls back later. Both delays run through the After coroutine.
 */
#include "game/shop/effects/EffectPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/core/global/GlobalFunction.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

namespace {
// The action is taken by value so that the coroutine owns it; the caller's copy may be gone when
// the wait ends.
engine::Routine After(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  if (action) action();
}
}  // namespace

std::string EffectPrefab::MoneyText(const BigInt& amount, bool boosted) {
  const std::string formatted = GlobalFunction::NumberExtension(amount);
  // For a formatted amount of 500 the plain text is +500; the boosted one is coloured and puts x2
  // behind the same +500, without doubling the number.
  return boosted ? "<color=#F4F831>+" + formatted + " <size=80>x2</size></color>" : "+" + formatted;
}

void EffectPrefab::PlayEff(const BigInt& amount, AiMove_Base* ai) {
  // Zero or a negative amount hides and clears the text, yet the particles and the sound below
  // still play.
  if (amount > 0) {
    if (engine::CanvasGroup* group = Text_CGroup.get()) group->alpha = 1;
    if (engine::Text* text = money_Text.get()) text->text = MoneyText(amount, ai && ai->superSoider);
    // The text's animation starts over.
    if (engine::Animator* anim = animator.get()) {
      const std::string playing = anim->GetCurrentAnimatorStateInfo(0).name;
      if (!playing.empty()) anim->Play(playing, 0, 0);
    }
  } else {
    if (engine::CanvasGroup* group = Text_CGroup.get()) group->alpha = 0;
    if (engine::Text* text = money_Text.get()) text->text.clear();
  }
  if (engine::ParticleSystem* particles = effect.get()) particles->Play();
  // The popup is held through a Ref and looked up again after the delay, so one destroyed in the
  // meantime plays no sound.
  StartCoroutine(After(kSoundDelay, [self = engine::Ref<EffectPrefab>(this)] {
    if (EffectPrefab* popup = self.get()) popup->PlayAudio();
  }));
}

void EffectPrefab::PlayEff(std::function<void()> WaitEfOverAction, float time) {
  if (engine::ParticleSystem* particles = effect.get()) {
    transform()->setRotation(engine::Quaternion::identity());
    particles->Play();
  }
  // This stands outside the particle check, so a caller waiting for the callback still gets it
  // from a template without particles.
  if (WaitEfOverAction) StartCoroutine(After(time, std::move(WaitEfOverAction)));
}

void EffectPrefab::PlayAudio() {
  if (PlayAudioRender* sound = playAudioRender.get()) sound->PlayAudio("money", 1);
}

void EffectPrefab::SetEffGoldText(const BigInt& amount) {
  if (engine::Text* text = money_Text.get()) text->text = "+" + GlobalFunction::NumberExtension(amount);
}

void EffectPrefab::Stop() {
  if (engine::ParticleSystem* particles = effect.get()) particles->Stop();
}

void EffectPrefab::SetEffScale(float s) {
  if (engine::ParticleSystem* particles = effect.get()) particles->transform()->setLocalScale({s, s, s});
}

}  // namespace Korvel
