#pragma once
// A camera: perspective (vertical field of view) or orthographic (half the
// view's height in world units), looking along its transform's forward.
// Screen points are in pixels from the bottom-left corner, z the distance in
// front of the camera; the screen size is Screen's unless given.
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  Camera() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Camera"; }

  // The first enabled camera tagged "MainCamera", else null. Cameras are kept
  // in a list as they are enabled, so this is cheap to call every frame.
  static Camera* main();
  static std::vector<Camera*> allCameras();
  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  float fieldOfView = 60;      // degrees, vertical
  float orthographicSize = 5;  // half the height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;
  Rect rect{0, 0, 1, 1};  // viewport fraction of the screen

  float aspect() const;
  float pixelWidth() const;
  float pixelHeight() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // The same for an explicit screen size (pixels).
  void SetScreenSizeOverride(float width, float height) {
    overrideWidth_ = width;
    overrideHeight_ = height;
  }

 private:
  float overrideWidth_ = 0, overrideHeight_ = 0;
};

}  // namespace engine
