/*
 * Multiplies a small turn onto the local rotation each frame: 90 degrees per second over 0.02 s
 * adds 1.8.
 */
#include "game/core/quality/SelfRotate.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace Korvel {

void SelfRotate::Update() {
  const float degrees = RoateSpeed * engine::Time::deltaTime();
  transform()->setLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(degrees, DirVector3));
}

}  // namespace Korvel
