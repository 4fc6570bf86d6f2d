#pragma once
// The one entry component of the first scene. When the engine creates it, it
// keeps itself across scene loads, watches scene loads and runs the start-up.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class GameEntry : public Singleton<GameEntry> {
 public:
  GameEntry() {
    DisableFrameCalls();
    if (!current_) current_ = this;
  }
  // True while the last loaded scene is a loading scene ("Loading", "JumpScene"),
  // and from creation until the first scene load.
  bool m_isLoadingScene = true;
  // Whether a scene load is in progress (no entry yet: none is).
  static bool IsLoadingScene();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  int sceneLoadedListener_ = 0;
  // The entry IsLoadingScene answers for: asked every frame, and a search of
  // every component each time would grow with the town.
  static inline engine::Ref<GameEntry> current_;
};

}  // namespace Korvel
