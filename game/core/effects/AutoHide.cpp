/*
 * Ends or delays the showing of screen elements. The timed components share one pattern: OnShow or
 * OnHide sets curTime and Update counts it down, then switches the object off or, for AutoShow,
 * restores its alpha.
 */
#include "game/core/effects/AutoHide.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"

namespace Korvel {

void AutoHide::OnShow() {
  gameObject()->SetActive(true);
  // Needed when the object was already active, as OnEnable then does not restart the countdown.
  curTime = hideTime;
}

void HideCountdown::OnHide() {
  curTime = 0;
  gameObject()->SetActive(false);
}

void AutoHide::Update() {
  curTime -= engine::Time::deltaTime();
  if (curTime <= 0) gameObject()->SetActive(false);
}

void AutoHide_Alpha::OnShow() {
  if (curTime <= 0) gameObject()->SetActive(true);
  alpha = GetComponent<engine::CanvasGroup>();
  if (!alpha) alpha = gameObject()->AddComponent<engine::CanvasGroup>();
  alpha->alpha = 1;
  curTime = hideTime;
}

void AutoHide_Alpha::Update() {
  const float dt = engine::Time::deltaTime();
  curTime -= dt;
  if (curTime > 0) return;
  if (alpha) alpha->alpha -= 2 * dt;
  gameObject()->SetActive(false);
}

void AutoHide_Anykey::OnShow() { gameObject()->SetActive(true); }

void AutoHide_Anykey::Update() {
  // Keys, mouse buttons and touches alike.
  if (engine::Input::anyKey()) gameObject()->SetActive(false);
}

void AutoShow::OnHide() {
  if (!uiAlpha) uiAlpha = GetComponent<engine::CanvasGroup>();
  curTime = hideTime;
  if (uiAlpha) uiAlpha->alpha = 0;
}

void AutoShow::OnShow() {
  curTime = kParked;
  if (uiAlpha) uiAlpha->alpha = 1;
}

void AutoShow::Update() {
  curTime -= engine::Time::deltaTime();
  // kParked (-100) lies below this window, so once shown or cancelled the countdown keeps falling
  // without firing until OnHide resets it.
  if (curTime > -10 && curTime <= 0) {
    if (uiAlpha) uiAlpha->alpha = 1;
    curTime = kParked;
  }
}

}  // namespace Korvel
