#pragma once
// Keeps its object turned toward a target each frame; with lookAtCamera the
// target is the town camera rig, taken when the component starts.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Korvel {

class LookAt_Update : public engine::Component {
 public:
  std::string TypeName() const override { return "LookAt_Update"; }

  engine::Ref<engine::Transform> target;
  bool lookAtCamera = false;

  void Start() override;
  void Update() override;
};

}  // namespace Korvel
