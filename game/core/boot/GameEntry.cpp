#include "game/core/boot/GameEntry.h"

#include "game/core/boot/GameEntry_Real.h"

namespace Korvel {

void GameEntry::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener(
      [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  GameEntry_Real::Launch();
}

void GameEntry::OnDestroy() { engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_); }

void GameEntry::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
  m_isLoadingScene = scene.name() == "Loading" || scene.name() == "JumpScene";
}

}  // namespace Korvel
