#pragma once
// The guarded device-time source: the current date-time from a monotonic
// clock anchored once, so moving the device's clock or date does not move it.
// Kept across scene loads from its start-up step on.
#include "engine/util/WallClock.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class DeviceTimeSource : public Singleton<DeviceTimeSource> {
 public:
  DeviceTimeSource() { DisableFrameCalls(); }
  void Init();
  // Anchors on first use when Init has not run yet.
  engine::WallClock::TimePoint Now();

 private:
  bool anchored_ = false;
  engine::WallClock::TimePoint anchor_{};
  double monotonicAtAnchor_ = 0;
};

}  // namespace Korvel
