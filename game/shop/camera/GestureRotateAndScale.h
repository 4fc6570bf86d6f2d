#pragma once
// A model turned by one finger and scaled by two, on the screen control that
// carries this component: a drag turns the target about the world's vertical
// axis, a pinch changes its scale within 0.7 .. 1.3 on each axis.
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class GestureRotateAndScale : public Singleton<GestureRotateAndScale>,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerMoveHandler {
 public:
  GestureRotateAndScale() { DisableFrameCalls(); }
  std::string TypeName() const override { return "GestureRotateAndScale"; }

  engine::Ref<engine::Transform> targetTrans;
  engine::Touch oldTouch1, oldTouch2;  // the two touches of the previous step
  float minScale = 0.7f;
  float maxScale = 1.3f;
  bool pointDown = false;

  void SetTarget(engine::Transform* target) { targetTrans = target; }
  void OnPointerDown(engine::PointerEventData&) override { pointDown = true; }
  void OnPointerUp(engine::PointerEventData&) override { pointDown = false; }
  void OnPointerMove(engine::PointerEventData&) override {
    if (pointDown) OnMove();
  }
  void OnMove();
};

}  // namespace Korvel
