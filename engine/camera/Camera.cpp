/*
 * Converts points between world, viewport and screen space, and keeps the Runtime's list of
 * enabled cameras. Screen conversions go through viewport space, so the projection itself sits
 * only in WorldToViewportPoint and ViewportToWorldPoint; these two undo each other and have to
 * change together. Rays are built from the same conversions.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
struct CameraList {
  std::vector<Camera*> enabled;  // in the order they were enabled
};
CameraList& Cameras() { return Runtime::Get().Extension<CameraList>(); }
}  // namespace

void Camera::OnEnable() { Cameras().enabled.push_back(this); }

// The list holds raw pointers. Destroying an enabled camera runs OnDisable before the memory is
// freed, and that keeps a dead camera out of the list.
void Camera::OnDisable() { std::erase(Cameras().enabled, this); }

Camera* Camera::main() {
  for (Camera* c : Cameras().enabled)
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Cameras().enabled; }

// The override replaces the whole screen's width, not the camera's part of it: 1080 with a
// rect.width of 0.5 gives 540.
float Camera::pixelWidth() const { return (overrideWidth_ > 0 ? overrideWidth_ : float(Screen::width())) * rect.width; }
float Camera::pixelHeight() const {
  return (overrideHeight_ > 0 ? overrideHeight_ : float(Screen::height())) * rect.height;
}
float Camera::aspect() const { return pixelHeight() > 0 ? pixelWidth() / pixelHeight() : 1; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // Camera space: x right, y up, z forward.
  Vector3 local = transform()->rotation().inverse() * (world - transform()->position());
  // In perspective the visible half height grows with distance: 60 degrees at z = 10 gives
  // tan(30°) * 10, about 5.77. Behind the camera z and halfH are negative, which mirrors x and y,
  // so callers need to look at the sign of the returned z.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
  float halfW = halfH * aspect();
  // A perspective point level with the camera (z = 0) has no projection; the view's centre is
  // returned rather than a division by zero.
  if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
  return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * v.z;
  float halfW = halfH * aspect();
  Vector3 local{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  // Dividing by rect.width recovers the full screen width, which rect.x is a fraction of: 540 /
  // 0.5 = 1080, so a rect.x of 0.5 starts at pixel 540.
  float ox = rect.x * (pixelWidth() / (rect.width > 0 ? rect.width : 1));
  float oy = rect.y * (pixelHeight() / (rect.height > 0 ? rect.height : 1));
  return {(s.x - ox) / pixelWidth(), (s.y - oy) / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  float ox = rect.x * (pixelWidth() / (rect.width > 0 ? rect.width : 1));
  float oy = rect.y * (pixelHeight() / (rect.height > 0 ? rect.height : 1));
  return {ox + v.x * pixelWidth(), oy + v.y * pixelHeight(), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  if (orthographic) {
    Vector3 start = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return Ray(start, transform()->forward());
  }
  Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  Vector3 origin = transform()->position();
  // Perspective rays fan out from the camera's position but start on the near plane, so they pass
  // over whatever lies closer than that.
  return Ray(onNear, onNear - origin);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
