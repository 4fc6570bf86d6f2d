/*
 * Brings up the UI root at start: it registers the game's components, then uses the root already
 * in the scene or builds one from the template, and ends in UIMgr's Init.
 */
#include "game/core/ui/UIMgrLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

void UIMgrLoader::Init() {
  GameComponents::RegisterAll();
  if (engine::GameObject::Find(kRootName)) {
    UIMgr::Ins()->Init();
    return;
  }
  std::string error;
  auto prefab = engine::Resources::Load<engine::Template>(kRootTemplate, &error);
  engine::GameObject* root = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
  if (!root) {
    engine::Log::Error(std::string("加载:") + kRootTemplate + "失败! " + error);
    return;
  }
  // GameObject::Find above looks for this very name, so a later call finds this root and does not
  // build a second one.
  root->setName(kRootName);
  root->transform()->setLocalPosition(engine::Vector3::zero());
  root->transform()->setLocalRotation(engine::Quaternion::identity());
  root->transform()->setLocalScale(engine::Vector3::one());
  auto* mgr = root->GetComponent<UIMgr>();
  if (!mgr) {
    engine::Log::Error(std::string("请在") + kRootName + "上挂载脚本！");
    return;
  }
  mgr->Init();
}

}  // namespace Korvel
