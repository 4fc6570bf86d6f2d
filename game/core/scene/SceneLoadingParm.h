#pragma once
// The references of one loading canvas: the bar group with its fill, text and
// travelling particle, and the login button.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/quality/AutoMachCanvasScaler.h"

namespace Korvel {

class SceneLoadingParm : public engine::Component {
 public:
  SceneLoadingParm() { DisableFrameCalls(); }
  engine::Ref<engine::GameObject> ProgramBG;
  engine::Ref<engine::Button> LoginBtn;
  engine::Ref<AutoMachCanvasScaler> autoMachCanvasScaler;  // may be none
  engine::Ref<engine::Image> LoadFillImage;                // a filled image
  engine::Ref<engine::Text> PrecenText;
  engine::Ref<engine::Transform> ParticTrans;

  // Hides the bar group and lets the login button start the platform login.
  void ShowName();
  // true: the login button instead of the bar group; false: the reverse.
  void ShowTaptapLoginBtn(bool show);

 private:
  int loginListener_ = 0;
};

}  // namespace Korvel
