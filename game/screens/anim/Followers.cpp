/*
 * Places or turns objects after a target. The two followers copy the position every frame, while
 * the camera-facing one acts only when enabled.
 */
#include "game/screens/anim/Followers.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void StreamlineUI::Update() {
  if (!fllowTran) return;
  // An interface target's position is copied directly; a scene target's has to be converted for
  // the screen.
  if (fllowType == FllowType::UI)
    transform()->setPosition(fllowTran->position());
  else if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    FunctionMerge::SetScreenPos(fllowTran.get(), rect);
}

void FollowObjUI::Update() {
  if (show && pos) transform()->setPosition(pos->position());
}

void PivotTools::LookAtCamera::OnEnable() {
  if (engine::Camera* cam = engine::Camera::main())
    transform()->setRotation(engine::Quaternion::LookRotation(cam->transform()->forward()));
}

}  // namespace Korvel
