#pragma once
// Flies a scene object along a parabolic arc in one second, on the engine's
// tweens. Height 1 and speed 10 unless a form says otherwise.
#include <functional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Korvel {

class ParabolicEff {
 public:
  ParabolicEff() = delete;
  using Action = std::function<void()>;

  // The point of the arc at t: the straight line (t clamped to [0, 1]) raised
  // by speed x (height x t - height x t^2), with t unclamped.
  static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t, float speed);
  static constexpr float kSpeed = 10;
  static constexpr float kHeight = 1;
  // A linear one-second tween along the arc, then action (when given).
  static void StartParabolicMove(engine::Transform* model, engine::Vector3 starPos, engine::Vector3 endPos,
                                 Action action, float speed, float height);
  static void StartParabolicMove(engine::Transform* model, engine::Vector3 starPos, engine::Vector3 endPos,
                                 Action action) {
    StartParabolicMove(model, starPos, endPos, std::move(action), kSpeed, kHeight);
  }
  static void StartParabolicMove_Speed(engine::Transform* model, engine::Vector3 starPos, engine::Vector3 endPos,
                                       Action action, float speed) {
    StartParabolicMove(model, starPos, endPos, std::move(action), speed, kHeight);
  }
  static void StartParabolicMove_Height(engine::Transform* model, engine::Vector3 starPos, engine::Vector3 endPos,
                                        Action action, float height) {
    StartParabolicMove(model, starPos, endPos, std::move(action), kSpeed, height);
  }
  // Without a completion.
  static void StartParabolicMove(engine::Transform* model, engine::Vector3 starPos, engine::Vector3 endPos,
                                 float speed, float height) {
    StartParabolicMove(model, starPos, endPos, Action{}, speed, height);
  }
  // The trail "EquipmentTrail" at scale 2 along the arc; at the end action,
  // then the trail back to the pool. Without the trail the action runs at once.
  static void ParbolicAnimat(engine::Vector3 startPos, engine::Vector3 endPos, Action action, float speed,
                             float height);
};

}  // namespace Korvel
