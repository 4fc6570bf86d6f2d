#pragma once
// Turns its object about an axis of its own at a steady speed of game time.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Korvel {

class SelfRotate : public engine::Component {
 public:
  engine::Vector3 DirVector3;
  float RoateSpeed = 0;  // degrees per second
  void Update() override;
};

}  // namespace Korvel
