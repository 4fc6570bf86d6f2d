/*
 * Finds each camera on demand and keeps the reference; a lookup that finds nothing stores nothing,
 * so the next call tries again. Callers must expect null, as the methods return it until then.
 */
#include "game/shop/camera/CarmerMgr.h"

#include "engine/core/GameObject.h"

namespace Korvel {

engine::Camera* CarmerMgr::MainCamera() {
  if (!m_MainCamera) m_MainCamera = engine::Camera::main();
  return m_MainCamera.get();
}

engine::Transform* CarmerMgr::UICameraTrans() {
  if (!m_UICameraTrans)
    if (engine::GameObject* found = engine::GameObject::Find("UICamera")) m_UICameraTrans = found->transform();
  return m_UICameraTrans.get();
}

engine::Camera* CarmerMgr::UICamera() {
  if (!m_UICamera)
    if (engine::Transform* node = UICameraTrans()) m_UICamera = node->gameObject()->GetComponent<engine::Camera>();
  return m_UICamera.get();
}

}  // namespace Korvel
