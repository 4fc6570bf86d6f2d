/*
 * With lookAtCamera, Start replaces a target set earlier; while the target is empty, Update leaves
 * the rotation alone.
 */
#include "game/shop/effects/LookAt_Update.h"

#include "game/shop/camera/CameraExcursion.h"

namespace Korvel {

void LookAt_Update::Start() {
  if (lookAtCamera) target = CameraExcursion::Ins()->transform();
}

void LookAt_Update::Update() {
  if (engine::Transform* t = target.get()) transform()->LookAt(t->position());
}

}  // namespace Korvel
