/*
 * Turns a held pointer into repeated clicks: pointer down arms the timer, Update counts it, and
 * Release restores scale and state on pointer up, enabling or loss of interactability.
 */
#include "game/core/effects/ButtonClick.h"

#include "engine/time/Time.h"

namespace Korvel {

void ButtonClick::Start() {
  button = GetComponent<engine::Button>();
  onBtnClick = [this] {
    if (Interactable()) button->onClick.Invoke();
  };
}

void ButtonClick::Release() {
  isPressed = false;
  TimeScale = 0;
  transform()->setLocalScale(TranScalingOriginal);
}

void ButtonClick::OnPointerDown(engine::PointerEventData&) {
  if (!Interactable()) return;
  isPressed = true;
  // Starting at -0.3, the timer needs 0.4 s to reach a TimeInterval of 0.1; later repeats start
  // from 0.
  TimeScale = -kFirstRepeatDelay;
  transform()->setLocalScale(TranScalingExpect);
}

void ButtonClick::Update() {
  if (!isPressed) return;
  if (!Interactable()) {
    Release();
    return;
  }
  TimeScale += engine::Time::deltaTime();
  if (TimeScale >= TimeInterval) {
    if (onBtnClick) onBtnClick();
    TimeScale = 0;
  }
}

}  // namespace Korvel
