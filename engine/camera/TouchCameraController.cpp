/*
 * Moves the rig and zooms its camera from the frame's touches. Update picks one of three paths: no
 * touch lets the last drag velocity glide on, two or more touches pinch, and a single touch drags.
 * A drag casts the old and new finger positions onto the ground plane and shifts the rig by the
 * difference, and that shift also sets the glide's velocity.
 */
#include "engine/camera/TouchCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Camera* TouchCameraController::cam() const { return gameObject()->GetComponentInChildren<Camera>(true); }

float TouchCameraController::CamZoom() const {
  Camera* c = cam();
  return c ? (c->orthographic ? c->orthographicSize : c->fieldOfView) : 0;
}

void TouchCameraController::SetCamZoom(float zoom) {
  Camera* c = cam();
  if (!c) return;
  // std::clamp is undefined when its low bound exceeds its high one, so the limits are sorted
  // first and may be given in either order.
  zoom = std::clamp(zoom, std::min(camZoomMin, camZoomMax), std::max(camZoomMin, camZoomMax));
  (c->orthographic ? c->orthographicSize : c->fieldOfView) = zoom;
}

bool TouchCameraController::GroundPoint(Vector2 screen, Vector3* out) const {
  Camera* c = cam();
  if (!c) return false;
  Ray ray = c->ScreenPointToRay({screen.x, screen.y, 0});
  // A ray parallel to the ground never meets it, and the division below would blow up. Otherwise,
  // from height 10 with direction.y -0.5 and the ground at 0, t is 20; a negative t means the
  // plane lies behind the ray.
  if (std::fabs(ray.direction.y) < 1e-6f) return false;
  float t = (groundLevel - ray.origin.y) / ray.direction.y;
  if (t < 0) return false;
  *out = ray.GetPoint(t);
  return true;
}

void TouchCameraController::Clamp() {
  if (!(boundaryMin.x < boundaryMax.x && boundaryMin.y < boundaryMax.y)) return;
  Vector3 p = transform()->position();
  p.x = std::clamp(p.x, boundaryMin.x, boundaryMax.x);
  p.z = std::clamp(p.z, boundaryMin.y, boundaryMax.y);
  transform()->setPosition(p);
}

void TouchCameraController::Update() {
  const auto& touches = Input::touches();
  float dt = Time::unscaledDeltaTime();
  if (touches.empty()) {
    dragging_ = pinching_ = blocked_ = false;
    if (velocity_.sqrMagnitude() > 1e-8f) {
      transform()->setPosition(transform()->position() + velocity_ * dt);
      // With damping 300 and a 0.02 s frame the velocity keeps 1 - 0.06 = 94%. Frames longer than
      // 1/3 s would turn the factor negative and reverse the glide, hence the floor at 0.
      velocity_ = velocity_ * std::max(0.0f, 1 - dt * autoScrollDamping / 100);
      Clamp();
    }
    return;
  }
  const Touch& first = touches.front();
  if (first.phase == TouchPhase::Began) {
    // Decided once, when the touch begins, and kept while it lasts: a finger that slides off a
    // control still does not drag the rig.
    blocked_ = EventSystem::IsPointerOverGameObject(first.fingerId);
    dragging_ = false;
    velocity_ = {};
    lastPoint_ = first.position;
  }
  if (!allowInput || blocked_) return;
  if (touches.size() >= 2) {
    float spread = Vector2::Distance(touches[0].position, touches[1].position);
    // Fingers going from 100 to 200 pixels apart halve the zoom value, 20 to 10. The first pinch
    // frame only stores the spread, as there is no earlier one to compare with.
    if (pinching_ && lastSpread_ > 0 && spread > 0) SetCamZoom(CamZoom() * lastSpread_ / spread);
    pinching_ = true;
    dragging_ = false;
    lastSpread_ = spread;
    return;
  }
  pinching_ = false;
  if (first.phase == TouchPhase::Moved) {
    Vector3 from, to;
    // Both points are cast before the rig moves, so they share one camera position and their
    // difference is purely the finger's motion.
    if (GroundPoint(lastPoint_, &from) && GroundPoint(first.position, &to)) {
      Vector3 delta = from - to;  // the ground under the finger follows it
      delta.y = 0;
      transform()->setPosition(transform()->position() + delta);
      Clamp();
      velocity_ = dt > 0 ? delta / dt : Vector3{};
      dragging_ = true;
    }
    lastPoint_ = first.position;
  } else if (first.phase == TouchPhase::Stationary) {
    // A finger that rests before lifting leaves no glide. An ended touch matches neither branch
    // and so keeps the last drag's velocity.
    velocity_ = {};
  }
}

}  // namespace engine
