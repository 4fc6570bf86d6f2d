#pragma once
// The customer speed-up icon over the chapter scene: a ring filled with the
// share of the speed-up left. Its once-a-second check of what can be bought
// comes with the screens' own work.
#include "engine/core/Component.h"

namespace Korvel {

class RecruitmentSpeedSceneUI : public engine::Component {
 public:
  RecruitmentSpeedSceneUI() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RecruitmentSpeedSceneUI"; }

  float fillAmount = 0;
  bool shown = false;

  // At chapter start: shown while no speed-up runs, the ring at the share left.
  void OnInit();
  void SetFilledA(float fill) { fillAmount = fill; }
  // A speed-up starts: full ring, shown.
  void ShowIcon() {
    fillAmount = 1;
    shown = true;
  }
  void HideIcon() { shown = false; }
};

}  // namespace Korvel
