#pragma once
// Screen elements that end their own showing: hidden after a time
// (AutoHide, AutoHide_Alpha), hidden on any input (AutoHide_Anykey), or made
// visible only after a delay (AutoShow). Times are game-speed seconds.
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Korvel {

// The countdown both timed hiders share: restarted whenever the object is enabled.
class HideCountdown : public engine::Component {
 public:
  float hideTime;
  float curTime = 0;

  void OnHide();
  // From the next show or enable on.
  void SetHideTime(float time) { hideTime = time; }
  void OnEnable() override { curTime = hideTime; }

 protected:
  explicit HideCountdown(float time) : hideTime(time) {}
};

class AutoHide : public HideCountdown {
 public:
  AutoHide() : HideCountdown(1) {}
  void OnShow();
  void Update() override;
};

class AutoHide_Alpha : public HideCountdown {
 public:
  AutoHide_Alpha() : HideCountdown(3) {}
  engine::Ref<engine::CanvasGroup> alpha;

  void OnShow();
  void Update() override;
};

class AutoHide_Anykey : public engine::Component {
 public:
  void OnShow();
  void Update() override;
};

class AutoShow : public engine::Component {
 public:
  float hideTime = 1;  // the delay before appearing
  engine::Ref<engine::CanvasGroup> uiAlpha;
  float curTime = 0;

  // Invisible (but active) until hideTime has passed.
  void OnHide();
  // Visible at once; the pending delay never fires.
  void OnShow();
  void SetShowTime(float time) { hideTime = time; }
  void Update() override;

  static constexpr float kParked = -100;
};

}  // namespace Korvel
