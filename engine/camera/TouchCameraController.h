#pragma once
// The town's camera rig control: one finger drags the rig over the ground,
// two fingers pinch the zoom, a released drag glides on and slows by its
// damping. Touches that begin over a UI control are left to the UI. The rig
// is this object; the camera is on it or below it. The zoom is the camera's
// orthographic size, or its field of view for a perspective camera.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class TouchCameraController : public Component {
 public:
  std::string TypeName() const override { return "TouchCameraController"; }
  float camZoomMin = 5;
  float camZoomMax = 40;
  // The rig's x and z stay inside these when min < max.
  Vector2 boundaryMin;
  Vector2 boundaryMax;
  float groundLevel = 0;        // the height of the plane a drag holds on to
  float autoScrollDamping = 300;  // how fast a released glide stops (per second, in hundredths)
  bool allowInput = true;       // the player's dragging and pinching

  float CamZoom() const;
  // Sets the zoom at once, kept within the limits.
  void SetCamZoom(float zoom);
  Camera* cam() const;
  bool IsDragging() const { return dragging_; }
  Vector3 velocity() const { return velocity_; }

  void Update() override;

 private:
  bool GroundPoint(Vector2 screen, Vector3* out) const;
  void Clamp();
  bool dragging_ = false, pinching_ = false, blocked_ = false;
  Vector2 lastPoint_;
  float lastSpread_ = 0;
  Vector3 velocity_;
};

}  // namespace engine
