#pragma once
// Tuning of the rig's touch camera controller: its released glides stop at
// an auto-scroll damping of 600.
#include "engine/camera/TouchCameraController.h"
#include "engine/core/GameObject.h"

namespace Korvel {

class CameraSetting : public engine::Component {
 public:
  std::string TypeName() const override { return "CameraSetting"; }
  void Start() override {
    if (auto* ctl = gameObject()->GetComponent<engine::TouchCameraController>()) ctl->autoScrollDamping = 600;
  }
};

}  // namespace Korvel
