#include "game/core/boot/GameEntry.h"

#include "game/core/boot/GameEntry_Real.h"

namespace Korvel {

void GameEntry::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener(
      [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  GameEntry_Real::Launch();
}

bool GameEntry::IsLoadingScene() {
  // The oldest live entry; if it has gone, the next one found takes over.
  if (!current_) current_ = engine::Runtime::Get().FindObjectOfType<GameEntry>(true);
  return current_ && current_->m_isLoadingScene;
}

void GameEntry::OnDestroy() { engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_); }

void GameEntry::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
  m_isLoadingScene = scene.name() == "Loading" || scene.name() == "JumpScene";
}

}  // namespace Korvel
