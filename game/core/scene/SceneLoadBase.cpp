/*
 * Runs one scene load at a time in one of three ways. LoadScene resets the state, then either
 * starts the AsyncLoading coroutine or sets StartLoad, which lets Update do the immediate or
 * simulated load. Each way shows its progress through SetProgramValue and ends in Complete, which
 * calls the caller's action before the listener.
 */
#include "game/core/scene/SceneLoadBase.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/extensions/MathExtension.h"

namespace Korvel {

const char* SceneName(GameScene scene) { return scene == GameScene::Main ? "Main" : "Loading"; }

void SceneLoadBase::LoadScene(GameScene scene, std::function<void()> completeAction) {
  LoadScene(scene, 0, std::move(completeAction), nullptr);
}

void SceneLoadBase::LoadScene(GameScene scene, float pausePercent, std::function<void()> completeAction,
                              std::function<void()> pauseAction) {
  if (!m_init) {
    m_init = true;
    // The listener is the object itself when its class also implements the interface; otherwise
    // this stays null and the events are skipped.
    sceneLoadInterface = dynamic_cast<SceneLoadInterface*>(this);
  }
  StartLoad = false;
  m_RecordGameScene = scene;
  LoadComplterAct = std::move(completeAction);
  LoadPauseAct = std::move(pauseAction);
  rate = 0;
  curLoadedValue = 0;
  m_pausePrecent = pausePercent;
  SetProgramValue(0);
  if (sceneLoadInterface) sceneLoadInterface->StartLoading(scene);
  if (loadType == LoadType::Async)
    StartCoroutine(AsyncLoading());
  else
    StartLoad = true;
}

void SceneLoadBase::Complete() {
  if (LoadComplterAct) LoadComplterAct();
  if (sceneLoadInterface) sceneLoadInterface->CompleteLoading(m_RecordGameScene);
}

void SceneLoadBase::Update() {
  if (!StartLoad || m_pause) return;
  if (loadType == LoadType::Simulate) {
    rate = curLoadedValue < 90 ? 0.5f : 2.0f;
    // Each step covers a share of what is left: with a fixed step of 0.02 s and rate 0.5 that is
    // 1%, so 0, 1, 1.99. The steps shrink towards 100, hence the cut-off at 99.99 below.
    curLoadedValue += (100 - curLoadedValue) * std::clamp(engine::Time::fixedDeltaTime() * rate, 0.0f, 1.0f);
    if (m_pausePrecent > 1 && curLoadedValue > m_pausePrecent) {
      m_pause = true;
      // Taken out and the threshold cleared before the call, so the action runs once, the bar does
      // not stop there again after Resume, and the action may itself start a new load.
      auto pause = std::move(LoadPauseAct);
      LoadPauseAct = nullptr;
      m_pausePrecent = 0;
      if (pause) pause();
      return;
    }
    if (curLoadedValue >= 99.99f) {
      curLoadedValue = 100;
      engine::SceneManager::LoadScene(SceneName(m_RecordGameScene));
      // Cleared before Complete, so that a load started by the completion action is not switched
      // off.
      StartLoad = false;
      Complete();
    }
    SetProgramValue(curLoadedValue);
  } else if (loadType == LoadType::Immediate) {
    StartLoad = false;
    SetProgramValue(100);
    engine::SceneManager::LoadScene(SceneName(m_RecordGameScene));
    Complete();
  }
  if (sceneLoadInterface) sceneLoadInterface->UpdateLoading(m_RecordGameScene, curLoadedValue);
}

engine::Routine SceneLoadBase::AsyncLoading() {
  async = engine::SceneManager::LoadSceneAsync(SceneName(m_RecordGameScene));
  async->allowSceneActivation = false;
  while (async && !async->isDone) {
    SetProgramValue(async->progress * 100);
    // Activation is held back until here, and 0.9 counts as loaded: the bar jumps from below 90 to
    // 100.
    if (async->progress >= 0.9f) {
      SetProgramValue(100);
      async->allowSceneActivation = true;
      // Dropped before Complete, whose action may start another load that stores its own handle
      // here.
      async.reset();
      Complete();
      break;
    }
    co_await engine::NextFrame{};
  }
}

void SceneLoadBase::SetProgramValue(float value) {
  if (engine::Image* fill = programFillImg.get()) fill->setFillAmount(value / 100);
  if (engine::Text* text = programText.get())
    text->text = CompositeFormat("{0}%", {MathExtension::ConvertTwoDecimal(value, 2)});
}

}  // namespace Korvel
