/*
 * Moves a transform along an arc by tweening a number from 0 to 1 and turning it into a position
 * at each step. ParbolicAnimat uses a pooled trail as the moving object. When there is nothing to
 * move the action still runs, so a caller waiting for it can go on.
 */
#include "game/screens/widgets/ParabolicEff.h"

#include <algorithm>
#include <memory>

#include "engine/tween/Tweens.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

using engine::Vector3;

Vector3 ParabolicEff::Parabola(Vector3 start, Vector3 end, float height, float t, float speed) {
  Vector3 p = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
  // The lift is zero at t = 0 and t = 1 and peaks halfway at a quarter of speed x height: 2.5
  // units for 10 and 1.
  p.y += speed * (height * t - height * t * t);
  return p;
}

void ParabolicEff::StartParabolicMove(engine::Transform* model, Vector3 starPos, Vector3 endPos, Action action,
                                      float speed, float height) {
  if (!model) {
    if (action) action();
    return;
  }
  engine::Ref<engine::Transform> moved(model);
  // The tween's getter and setter share this value, which has to outlive this call.
  auto t = std::make_shared<float>(0.0f);
  engine::DOTween::To([t] { return *t; },
                      [t, moved, starPos, endPos, height, speed](float v) {
                        *t = v;
                        if (engine::Transform* m = moved.get()) m->setPosition(Parabola(starPos, endPos, height, v, speed));
                      },
                      1.0f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetTarget(model)
      .OnComplete([action] {
        if (action) action();
      });
}

void ParabolicEff::ParbolicAnimat(Vector3 startPos, Vector3 endPos, Action action, float speed, float height) {
  engine::GameObject* trail = FunctionMerge::Spawn("EquipmentTrail", startPos);
  if (!trail) {
    if (action) action();
    return;
  }
  engine::Transform* t = trail->transform();
  t->setLocalScale(Vector3::one() * 2.0f);
  // Held as a reference and tested at the end, because the action runs first and may destroy the
  // trail.
  engine::Ref<engine::Transform> flying(t);
  StartParabolicMove(t, startPos, endPos,
                     [action, flying] {
                       if (action) action();
                       if (engine::Transform* f = flying.get()) FunctionMerge::Despawn(f);
                     },
                     speed, height);
}

}  // namespace Korvel
