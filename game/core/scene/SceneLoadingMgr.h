#pragma once
// The loading screen of the first scene: it picks the canvas for the screen's
// shape, holds the bar back until the platform login and compliance gate lets
// the player play, then fills the bar over a few seconds and loads the saved
// chapter's scene "Chapter_{0}".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/core/scene/SceneLoadingParm.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class SceneLoadingMgr : public Singleton<SceneLoadingMgr> {
 public:
  engine::Ref<engine::GameObject> normalCanvasObj;
  engine::Ref<engine::GameObject> hightCanvasObj;
  engine::Ref<SceneLoadingParm> loadingParm;
  float curLoadedValue = 0;  // 0 to 100
  int sceneID = 0;
  bool startLoad = false;
  float rate = 0;
  engine::Vector3 particPos;
  float distance = 0;  // the particle's travel at 100 %

  // The last start-up step: returns once it waits for the login check.
  void StartLoading();
  // Travel between chapters (the scene "Jump"): the bar fills at once
  // towards the current chapter's scene; the login was passed at start.
  void StartJump();
  // The gate's answer: 0 lets the bar fill, anything else shows the login button.
  void OnLoginEnd(int result);
  // One step of the fill while it runs.
  void Update() override;

  static constexpr const char* kLoadingText = "Loading...{0}%";
  static constexpr const char* kChapterScene = "Chapter_{0}";

 private:
  engine::Routine Loading();
  void ShowCanvas();
  void ShowProgress();
};

}  // namespace Korvel
