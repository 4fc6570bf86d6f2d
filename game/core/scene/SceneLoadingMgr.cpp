/*
 * Drives the loading screen up to the chapter scene. At start-up Loading shows the canvas and the
 * login button, and the bar waits for OnLoginEnd with result 0; StartJump skips the login and
 * starts it at once. Update then fills the bar and loads the scene chosen by sceneID, which was
 * read from the save when loading began.
 */
#include "game/core/scene/SceneLoadingMgr.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/core/format/CompositeFormat.h"
#include "game/platform/taptap/TapTapLoading.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

void SceneLoadingMgr::StartLoading() { StartCoroutine(Loading()); }

engine::Routine SceneLoadingMgr::Loading() {
  // Comes first because it sets loadingParm, which the login button below is reached through.
  ShowCanvas();
  TapTapLoading::Ins()->Init();
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  // Without a save the chapter is the one a fresh PlayerData starts with.
  sceneID = save ? save->curChapter : PlayerData{}.curChapter;
  curLoadedValue = 0;
  if (SceneLoadingParm* parm = loadingParm.get()) parm->ShowTaptapLoginBtn(true);
  startLoad = false;
  auto check = TapTapLoading::Ins()->CheckLoadingAsync();
  while (!check->done) co_await engine::NextFrame{};
}

void SceneLoadingMgr::StartJump() {
  ShowCanvas();
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  sceneID = save ? save->curChapter : PlayerData{}.curChapter;
  curLoadedValue = 0;
  if (SceneLoadingParm* parm = loadingParm.get()) parm->ShowTaptapLoginBtn(false);
  startLoad = true;
}

void SceneLoadingMgr::ShowCanvas() {
  // 1080x2400 gives 2.22 and the tall canvas, 1080x1920 gives 1.78 and the normal one.
  const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const bool tall = ratio > 2.1f;
  engine::GameObject* chosen = tall ? hightCanvasObj.get() : normalCanvasObj.get();
  if (engine::GameObject* other = tall ? normalCanvasObj.get() : hightCanvasObj.get()) other->SetActive(false);
  distance = tall ? 720.0f : 541.0f;
  if (!chosen) return;
  chosen->SetActive(true);
  loadingParm = chosen->GetComponent<SceneLoadingParm>();
  if (SceneLoadingParm* parm = loadingParm.get()) {
    parm->ShowName();
    if (AutoMachCanvasScaler* scaler = parm->autoMachCanvasScaler.get()) scaler->Init(true);
  }
}

// Only 0 hides the button and starts the bar; any other result shows the button again and halts
// the bar where it stands.
void SceneLoadingMgr::OnLoginEnd(int result) {
  const bool play = result == 0;
  if (SceneLoadingParm* parm = loadingParm.get()) parm->ShowTaptapLoginBtn(!play);
  startLoad = play;
}

void SceneLoadingMgr::Update() {
  if (!startLoad) return;
  // The share of the remaining way taken per step is four times larger from 30 on, so the bar
  // starts slowly and then speeds up.
  rate = curLoadedValue < 30 ? 0.5f : 2.0f;
  curLoadedValue += (100 - curLoadedValue) * std::clamp(engine::Time::fixedDeltaTime() * rate, 0.0f, 1.0f);
  if (curLoadedValue >= 99.99f) {
    // The steps alone only creep towards 100, so the end value is set by hand and the last
    // ShowProgress draws a full bar.
    curLoadedValue = 100;
    engine::SceneManager::LoadScene(CompositeFormat(kChapterScene, {sceneID}));
    startLoad = false;
  }
  ShowProgress();
}

void SceneLoadingMgr::ShowProgress() {
  SceneLoadingParm* parm = loadingParm.get();
  if (!parm) return;
  if (engine::Image* fill = parm->LoadFillImage.get()) fill->setFillAmount(curLoadedValue / 100);
  // The cast cuts off decimals: 99.98 still reads 99, and 100 appears only once the scene load has
  // been requested.
  if (engine::Text* text = parm->PrecenText.get())
    text->text = CompositeFormat(kLoadingText, {static_cast<int>(curLoadedValue)});
  // The particles follow the bar's end: at 50 on the tall canvas x is 720 * 50 / 100 = 360.
  particPos = {distance * curLoadedValue / 100, 0, 0};
  if (engine::Transform* partic = parm->ParticTrans.get()) partic->setLocalPosition(particPos);
}

}  // namespace Korvel
