/*
 * Keeps a canvas node in step with the main camera. GetUILocalPostion goes from world to screen to
 * the node's rectangle, which Start must have stored first; otherwise the result is (0, 0).
 */
#include "game/shop/camera/ScreenToWorldMgr.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/shop/camera/CarmerMgr.h"

namespace Korvel {

void ScreenToWorldMgr::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(FollowParentTrans.get())) FollowParentRectTrans = rect;
}

void ScreenToWorldMgr::SetScale() {
  engine::Camera* cam = CarmerMgr::Ins()->MainCamera();
  if (!cam) return;
  const float size = cam->orthographicSize;
  // The first size that differs from the stored one fixes the reference at 11.5 for good; the size
  // itself is not kept.
  if (!isSetScale && CarmerOriginalOrthographicSize != size) {
    CarmerOriginalOrthographicSize = 11.5f;
    isSetScale = true;
  }
  // A zero size has no scale to follow; the node keeps the one it has.
  if (size <= 0) return;
  // Zooming out shrinks the node: size 11.5 gives 1.5, size 23 gives 0.75.
  cameraRate = CarmerOriginalOrthographicSize * 1.5f / size;
  TargetScale = {cameraRate, cameraRate, cameraRate};
  if (engine::Transform* follow = FollowParentTrans.get()) follow->setLocalScale(TargetScale);
}

void ScreenToWorldMgr::AddChild(engine::Transform* child, bool /*isFirstLayer*/) {
  if (!child) return;
  child->SetParent(FollowParentTrans.get(), false);
  // Reset after the parent change, so the child takes its place and size from the follow node
  // alone.
  child->setLocalScale({1, 1, 1});
  child->setLocalPosition({0, 0, 0});
}

engine::Vector2 ScreenToWorldMgr::GetUILocalPostion(engine::Vector3 world) {
  CarmerMgr* cameras = CarmerMgr::Ins();
  engine::Camera* cam = cameras->MainCamera();
  if (!cam) return {0, 0};
  screenPoint = cam->WorldToScreenPoint(world);
  engine::Vector2 local;
  if (engine::RectTransform* rect = FollowParentRectTrans.get())
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screenPoint.x, screenPoint.y},
                                                                     cameras->UICamera(), &local);
  uiLocalPostion = local;
  return uiLocalPostion;
}

}  // namespace Korvel
