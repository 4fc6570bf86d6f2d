#pragma once
// Tap picking in the town: a short tap that did not start on a screen control
// casts the main camera's ray through the touch point, and the tag of the
// object hit decides which screen or offer opens. Works once per frame, on
// the first touch only, while the UI event system runs and the hero battle
// screen is closed.
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/core/Component.h"

namespace Korvel {

class TopDataPanel;

class RaycastMgr : public engine::Component {
 public:
  std::string TypeName() const override { return "RaycastMgr"; }

  engine::Ray ray;                 // the last picking ray
  engine::RaycastHit raycastHit;   // the last hit
  bool mouseMoved = false;         // the current press is no tap
  float mouseMoveDistance = 0.02f; // mouse-axis movement that makes a press a drag
  engine::Ref<TopDataPanel> topDataPanel;
  engine::Vector2 enterVec2;       // where the current touch began
  float enterTime = 0;             // game time when it began
  float fingerMoveDistance = 20;   // pixels that make a touch a drag
  float clickTime = 1.5f;          // longest tap, seconds

  void Update() override { ShootRay_Touch(); }
  // The per-frame step over the first touch.
  void ShootRay_Touch();
  // The desktop variant over mouse button 0, without a time limit.
  void ShootRay_Mouse();
  void ShootPointRay(engine::Vector2 screenPoint);
  void HandleCompareTag();

 private:
  TopDataPanel* TopBar();
  engine::Vector2 lastMouse_;
};

}  // namespace Korvel
