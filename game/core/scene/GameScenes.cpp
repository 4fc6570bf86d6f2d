#include "game/core/scene/GameScenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameScenes {

namespace {

// A packaged template made as one root object of the scene being built.
engine::GameObject* BuildFromTemplate(const std::string& path, const std::string& rootName) {
  std::string error;
  auto prefab = engine::Resources::Load<engine::Template>(path, &error);
  engine::GameObject* root = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
  if (root)
    root->setName(rootName);
  else
    engine::Log::Error("加载:" + path + "失败! " + error);
  return root;
}

void BuildFirstScene(engine::Scene&) {
  GameComponents::RegisterAll();
  // The canvases come first: the start-up's last step finds their manager.
  BuildFromTemplate(kLoadingTemplate, "SceneLoadingMgr");
  engine::GameObject::Create("GameEntry")->AddComponent<GameEntry>();
}

// Travel between chapters: the loading screen again, filling towards the
// current chapter's scene.
void BuildJumpScene(engine::Scene&) {
  GameComponents::RegisterAll();
  if (BuildFromTemplate(kLoadingTemplate, "SceneLoadingMgr")) SceneLoadingMgr::Ins()->StartJump();
}

}  // namespace

void RegisterAll() {
  engine::SceneManager::RegisterScene(kFirstScene, &BuildFirstScene);
  engine::SceneManager::RegisterScene(kJumpScene, &BuildJumpScene);
  RegisterChapterScenes();
}

void RegisterChapterScenes() {
  for (int chapter = 1;; ++chapter) {
    const std::string name = CompositeFormat(SceneLoadingMgr::kChapterScene, {chapter});
    const std::string path = std::string(kSceneFolder) + "/" + name;
    if (engine::Resources::Find(path, &engine::Template::Accepts).empty()) break;
    // Until the town fills them, chapter scenes hold only their root.
    engine::SceneManager::RegisterScene(name, [path, name](engine::Scene&) {
      GameComponents::RegisterAll();
      BuildFromTemplate(path, name);
    });
  }
}

}  // namespace Korvel::GameScenes
