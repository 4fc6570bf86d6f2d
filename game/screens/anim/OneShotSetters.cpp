/*
 * Applies fixed settings once in Awake.
 */
#include "game/screens/anim/OneShotSetters.h"

#include "engine/fx/ParticleSystem.h"

namespace Korvel {

void SetParticleUnscaledTime::Awake() {
  // The true argument includes inactive children, so effects switched on later are covered.
  for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true)) p->main.useUnscaledTime = true;
}

void SetBgAlpha::Awake() {
  if (!Bg_img) Bg_img = GetComponent<engine::Image>();
  if (Bg_img) Bg_img->color = {0, 0, 0, 0.85f};
}

}  // namespace Korvel
