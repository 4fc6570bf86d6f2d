#pragma once
// The cameras the town's helpers read: the engine's main camera and the UI
// root's camera (the object named "UICamera"), each looked up on first use
// and kept while it lives.
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class CarmerMgr : public Singleton<CarmerMgr> {
 public:
  CarmerMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "CarmerMgr"; }

  engine::Camera* MainCamera();
  engine::Transform* UICameraTrans();
  engine::Camera* UICamera();

 private:
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<engine::Transform> m_UICameraTrans;
  engine::Ref<engine::Camera> m_UICamera;
};

}  // namespace Korvel
