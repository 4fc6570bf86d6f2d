#pragma once
// The customer speed-up marker over the statue: a ring filled with the share
// of the speed-up left, shown while none runs, with a sign when the statue's
// level can be raised now (checked once a second).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Timer.h"
#include "engine/ui/Image.h"

namespace Korvel {

class RecruitmentSpeedSceneUI : public engine::Component {
 public:
  RecruitmentSpeedSceneUI() { DisableFrameCalls(); }
  ~RecruitmentSpeedSceneUI() override;
  std::string TypeName() const override { return "RecruitmentSpeedSceneUI"; }

  engine::Ref<engine::GameObject> canvas_obj;
  engine::Ref<engine::Image> filled_img;
  engine::Ref<engine::GameObject> canUp_obj;
  // What the controls show, kept also for a marker without them.
  float fillAmount = 0;
  bool shown = false;

  // At chapter start: shown while no speed-up runs, the ring at the share
  // left; then CheckUp every second, the first one a second later.
  void OnInit();
  void CheckUp();
  void SetFilledA(float fill);
  // A speed-up starts: full ring, shown.
  void ShowIcon();
  void HideIcon() { SetShown(false); }

 private:
  void SetShown(bool on);
  engine::TimerId checkTimer_{};
};

}  // namespace Korvel
