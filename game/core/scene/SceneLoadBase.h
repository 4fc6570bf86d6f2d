#pragma once
// A general scene loader: immediate, a smoothed simulated bar, or a
// background load. The framework offers it for scenes other than the
// chapter's; the loading screen of the first scene does not use it.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel {

enum class LoadType : int32_t { Immediate = 0, Simulate = 1, Async = 2 };
// The scene to load is the one named exactly like the value.
enum class GameScene : int32_t { Loading = 0, Main = 1 };
const char* SceneName(GameScene scene);

class SceneLoadInterface {
 public:
  virtual ~SceneLoadInterface() = default;
  virtual void StartLoading(GameScene scene) = 0;
  virtual void UpdateLoading(GameScene scene, float curLoadValue) = 0;
  virtual void CompleteLoading(GameScene scene) = 0;
};

class SceneLoadBase : public engine::Component {
 public:
  bool StartLoad = false;
  bool m_init = false;
  bool m_pause = false;
  float curLoadedValue = 0;
  GameScene m_RecordGameScene = GameScene::Loading;
  LoadType loadType = LoadType::Simulate;
  engine::Ref<engine::Image> programFillImg;  // may be none
  engine::Ref<engine::Text> programText;      // may be none
  std::function<void()> LoadComplterAct;
  std::function<void()> LoadPauseAct;
  SceneLoadInterface* sceneLoadInterface = nullptr;
  float m_pausePrecent = 0;
  std::shared_ptr<engine::AsyncOperation> async;
  float rate = 0;

  void LoadScene(GameScene scene, std::function<void()> completeAction);
  // A pausePercent above 1 stops the simulated bar once it passes that value
  // and calls pauseAction; Resume carries on.
  void LoadScene(GameScene scene, float pausePercent, std::function<void()> completeAction,
                 std::function<void()> pauseAction);
  void Puase() { m_pause = true; }
  void Resume() { m_pause = false; }
  void Update() override;

  // Fill amount value / 100 and the text "{0}%" with value to two decimals.
  virtual void SetProgramValue(float value);

 private:
  engine::Routine AsyncLoading();
  void Complete();
};

// A loader that is its own listener, with nothing to do on each event.
class SceneLoader : public SceneLoadBase, public SceneLoadInterface {
 public:
  void StartLoading(GameScene) override {}
  void UpdateLoading(GameScene, float) override {}
  void CompleteLoading(GameScene) override {}
};

}  // namespace Korvel
