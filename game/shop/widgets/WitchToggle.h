#pragma once
// The wish house: once its room is owned it counts down the cooldown since
// the chapter's last augury (text and fill) and shows its ready model when
// the next augury is possible; a tap then opens the divination screen.
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/singleton/Singleton.h"
#include "game/save/net/NetDateTime.h"

namespace Korvel {

class WitchToggle : public Singleton<WitchToggle> {
 public:
  std::string TypeName() const override { return "WitchToggle"; }

  engine::Ref<engine::GameObject> model_Obj;     // the ready model
  engine::Ref<engine::GameObject> downTime_Obj;  // the countdown display
  engine::Ref<engine::Text> downTime_text;
  engine::Ref<engine::Image> downTimeFill_img;
  bool isBeginDownTime = false;  // the countdown is looked at every frame
  float downTime = 0;            // seconds left; -1 when ready
  float curTime = 0;
  float timeGap = 1;

  void OnInit();
  // The cooldown from the last augury (also after an augury).
  void ComputeTime();
  void CheckTime();
  // The tap on the wish house.
  void OpenWishHouseUI();
  void Update() override {
    if (isBeginDownTime) CheckTime();
  }

 private:
  // Whole seconds since the chapter's last augury, either way round.
  int32_t Elapsed();
  // The saved augury time is a local date-time: its instant goes through the
  // zone's rules (localtime), so it is converted again only when it changes.
  std::optional<NetDateTime> augurSeen_;
  engine::WallClock::TimePoint augurPoint_{};
  // The whole seconds the countdown text shows (kNothingShown: none yet, or
  // the text was cleared): it is formatted again only when they change.
  static constexpr int64_t kNothingShown = INT64_MIN;
  int64_t shownSeconds_ = kNothingShown;
};

}  // namespace Korvel
