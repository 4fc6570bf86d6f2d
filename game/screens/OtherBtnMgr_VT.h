#pragma once
// Scene buttons that mostly only click: after enough taps in the minute
// after a bonus, or by a small chance once that minute is over, a tap pays a
// random share of the shop's revenue as bonus gold, with a money effect at
// the tapped button. Nothing is saved: a restart starts a fresh count.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvel {

class OtherBtnMgr_VT : public engine::Component {
 public:
  OtherBtnMgr_VT() { DisableFrameCalls(); }
  std::string TypeName() const override { return "OtherBtnMgr_VT"; }

  std::vector<engine::Ref<engine::Button>> buttonArr;
  float getGoldTime = -30;  // game time of the last bonus
  int randClickNum = 0;     // taps left to count down before a bonus is due

  void Awake() override;
  void RandGetMoney(engine::Button* button);
  void AdGold(engine::Transform* pos);
};

}  // namespace Korvel
