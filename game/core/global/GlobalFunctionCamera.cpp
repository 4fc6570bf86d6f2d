/*
 * Works out where the camera must move to bring a world position under a chosen screen point, and
 * runs a blinking fade on a text. The camera part casts a ray through the screen point to the
 * ground plane, then shifts the camera by the gap between the target and the ground point found.
 * Each move result is also left in the shared camMovePos, so a later call overwrites the earlier
 * one.
 */
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

namespace {
// The ground point under a screen point of the main camera, or (0, 0, 0).
engine::Vector3 GroundUnder(float sx, float sy) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return engine::Vector3::zero();
  const engine::Ray ray = cam->ScreenPointToRay({sx, sy, 0});
  const engine::Vector3 normal{0, 1, 0};
  const float along = engine::Vector3::Dot(ray.direction, normal);
  // A ray almost parallel to the ground would make the division below blow up, so it counts as no
  // hit.
  if (std::fabs(along) < 1e-6f) return engine::Vector3::zero();
  // Solves origin.y + distance * direction.y = 0. From height 10 with direction.y -0.5 the
  // distance is 20; a negative result means the ground lies behind the ray.
  const float distance = -engine::Vector3::Dot(ray.origin, normal) / along;
  return distance > 0 ? ray.GetPoint(distance) : engine::Vector3::zero();
}

engine::Vector3 TargetFor(engine::Vector3 target, engine::Vector3 centre, engine::Vector3& out) {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vector3 camPos = cam ? cam->transform()->position() : engine::Vector3::zero();
  out = target - centre + camPos;
  // Restoring y keeps the camera at its height, so the move is purely horizontal. With the camera
  // at x 5, centre at x 4 and target at x 9, the new x is 10.
  out.y = camPos.y;
  return out;
}
}  // namespace

engine::Vector3 GlobalFunction::CalcScreenCenterPosOnPanel() {
  return GroundUnder(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
}

engine::Vector3 GlobalFunction::GetCameraMovePos(engine::Vector3 targetPos) {
  return TargetFor(targetPos, CalcScreenCenterPosOnPanel(), camMovePos);
}

engine::Vector3 GlobalFunction::GetCameraMovePos(engine::GameObject* targetPos) {
  return GetCameraMovePos(targetPos->transform()->position());
}

engine::Vector3 GlobalFunction::GetCameraMovePos2(engine::GameObject* targetPos) {
  // Uses the point at three quarters of the screen height instead of half, so the target ends up
  // off centre.
  return TargetFor(targetPos->transform()->position(),
                   GroundUnder(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.75f), camMovePos);
}

namespace {
engine::Routine Blink(engine::Ref<engine::Text> fadeText) {
  for (;;) {
    // Fetched again after each wait, because the text can be destroyed while the routine sleeps.
    // The routine ends for good at the start of a round that finds the text gone or inactive;
    // DoTextFade has to be called again to restart it.
    engine::Text* text = fadeText.get();
    if (!text || !text->gameObject()->activeInHierarchy()) co_return;
    engine::DOFade(text, 0, 0.6f);
    co_await engine::WaitForSeconds{0.6f};
    if (engine::Text* t = fadeText.get()) engine::DOFade(t, 1, 0.6f);
    co_await engine::WaitForSeconds{0.6f};
  }
}
}  // namespace

void GlobalFunction::DoTextFade(engine::Text* fadeText) {
  if (!engine::Alive(fadeText)) return;
  StartCoroutine(Blink(engine::Ref<engine::Text>(fadeText)));
}

}  // namespace Korvel
