#pragma once
// Press feedback and hold-to-repeat for a button: the button shrinks while
// held and, once held 0.4 s, clicks again every TimeInterval seconds (game
// time), besides its own click on release.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Korvel {

class ButtonClick : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  bool isPressed = false;
  float TimeInterval = 0.1f;
  float TimeScale = 0;  // the hold timer
  engine::Vector3 TranScalingOriginal{1, 1, 1};
  engine::Vector3 TranScalingExpect{0.85f, 0.85f, 1};
  std::function<void()> onBtnClick;
  engine::Ref<engine::Button> button;

  static constexpr float kFirstRepeatDelay = 0.3f;  // before the first interval

  void Start() override;
  void OnEnable() override { Release(); }
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData&) override { Release(); }
  void Update() override;
  void PlayClickAnim() {}

 private:
  bool Interactable() const { return button && button->IsInteractable(); }
  void Release();
};

}  // namespace Korvel
