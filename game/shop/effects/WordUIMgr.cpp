/*
 * Collects the boss bar spots from the first child and places shown objects on the layer.
 */
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

void WordUIMgr::OnInit() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  MonsterProgress.clear();
  if (transform()->childCount() == 0) return;
  for (engine::Transform* spot : transform()->GetChild(0)->children()) MonsterProgress.emplace_back(spot);
}

void WordUIMgr::PlaceOver(engine::Transform* shown, engine::Transform* anchor) {
  shown->SetParent(Ins()->transform(), true);
  // The parent is set first, because the local scale and rotation below are relative to it.
  // Without an anchor no position is set.
  if (anchor) shown->setPosition(anchor->position());
  shown->setLocalScale(engine::Vector3::one());
  shown->setLocalRotation(engine::Quaternion::identity());
}

}  // namespace Korvel
