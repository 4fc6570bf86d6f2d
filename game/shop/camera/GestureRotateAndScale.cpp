/*
 * Turns the target by one finger's sideways movement, or scales it by the change in distance
 * between two fingers since the last step.
 */
#include "game/shop/camera/GestureRotateAndScale.h"

#include <algorithm>

namespace Korvel {

void GestureRotateAndScale::OnMove() {
  engine::Transform* target = targetTrans.get();
  if (engine::Input::touchCount() <= 0 || !target) return;
  if (engine::Input::touchCount() == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    target->Rotate({0, -touch.deltaPosition.x, 0}, true);
    return;
  }
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  // A new second finger only sets the starting pair; measuring against touches left from an
  // earlier pinch would make the scale jump.
  if (second.phase == engine::TouchPhase::Began) {
    oldTouch1 = first;
    oldTouch2 = second;
    return;
  }
  const float before = engine::Vector2::Distance(oldTouch1.position, oldTouch2.position);
  const float now = engine::Vector2::Distance(first.position, second.position);
  // A spread from 200 to 230 pixels adds 0.3 to each axis before the limits apply.
  const float step = (now - before) / 100;
  engine::Vector3 scale = target->localScale();
  scale.x = std::clamp(scale.x + step, minScale, maxScale);
  scale.y = std::clamp(scale.y + step, minScale, maxScale);
  scale.z = std::clamp(scale.z + step, minScale, maxScale);
  target->setLocalScale(scale);
  oldTouch1 = first;
  oldTouch2 = second;
}

}  // namespace Korvel
