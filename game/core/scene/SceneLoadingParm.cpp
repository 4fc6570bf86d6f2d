/*
 * Switches a loading canvas between its bar group and its login button, skipping any reference
 * that is not set.
 */
#include "game/core/scene/SceneLoadingParm.h"

#include "game/platform/taptap/TapTapLoading.h"

namespace Korvel {

namespace {
// The one handler every loading canvas's button shares.
void OnLoginPressed() { TapTapLoading::Ins()->StartLoginAsync(); }
}  // namespace

void SceneLoadingParm::ShowName() {
  if (engine::GameObject* bar = ProgramBG.get()) bar->SetActive(false);
  // Once an id is stored, a repeated call adds no second handler, which would start the login
  // twice per press.
  if (engine::Button* button = LoginBtn.get(); button && !loginListener_)
    loginListener_ = button->onClick.AddListener(&OnLoginPressed);
}

void SceneLoadingParm::ShowTaptapLoginBtn(bool show) {
  if (engine::Button* button = LoginBtn.get()) button->gameObject()->SetActive(show);
  if (engine::GameObject* bar = ProgramBG.get()) bar->SetActive(!show);
}

}  // namespace Korvel
