#include "game/core/develop/DevelopMgr.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/develop/DevelopPanelMgr.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel {

void DevelopMgr::Init() {
  engine::DontDestroyOnLoad(gameObject());
  if (!GameConfig::IsDebugModel()) {
    engine::Log::SetEnabled(false);
    return;
  }
  engine::Log::SetEnabled(true);
  LoadDebugPanel();
}

void DevelopMgr::LoadDebugPanel() {
  GameComponents::RegisterAll();
  auto prefab = engine::Resources::Load<engine::Template>(kPanelPath);
  if (!prefab) {
    engine::Log::Error("找不到调试面板预制体");
    return;
  }
  engine::GameObject* panel = prefab->Instantiate(transform());
  if (!panel) return;  // a broken template is logged by the engine
  engine::Transform* t = panel->transform();
  t->setLocalPosition(engine::Vector3::zero());
  t->setLocalRotation(engine::Quaternion::identity());
  t->setLocalScale(engine::Vector3::one());
  if (auto* mgr = panel->GetComponent<DevelopPanelMgr>()) mgr->Init();
}

}  // namespace Korvel
