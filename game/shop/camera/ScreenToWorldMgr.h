#pragma once
// Maps world points onto a canvas node that follows the town (markers over
// buildings), and scales that node with the camera's zoom.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class ScreenToWorldMgr : public Singleton<ScreenToWorldMgr> {
 public:
  std::string TypeName() const override { return "ScreenToWorldMgr"; }

  engine::Ref<engine::Transform> FollowParentTrans;
  engine::Ref<engine::RectTransform> FollowParentRectTrans;  // the same node, when it is a canvas rectangle
  float CarmerOriginalOrthographicSize = 0;
  engine::Vector3 TargetScale;
  bool isSetScale = false;
  float cameraRate = 1;
  engine::Vector3 screenPoint;
  engine::Vector2 uiLocalPostion;

  void Start() override;
  // Scales the follow node by the main camera's zoom against the reference size.
  void SetScale();
  // Puts child under the follow node at its origin, at scale 1.
  void AddChild(engine::Transform* child, bool isFirstLayer);
  // The world point's place in the follow node's rectangle; (0, 0) without a main camera.
  engine::Vector2 GetUILocalPostion(engine::Vector3 world);
};

}  // namespace Korvel
