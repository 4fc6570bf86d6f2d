#include "game/core/time/DeviceTimeSource.h"

namespace Korvel {

void DeviceTimeSource::Init() {
  engine::DontDestroyOnLoad(gameObject());
  if (anchored_) return;
  // The anchor is the trusted time, without what the user set on the device.
  anchor_ = engine::WallClock::Plus(engine::WallClock::Now(), -engine::WallClock::UserOffset());
  monotonicAtAnchor_ = engine::WallClock::MonotonicSeconds();
  anchored_ = true;
}

engine::WallClock::TimePoint DeviceTimeSource::Now() {
  if (!anchored_) Init();
  return engine::WallClock::Plus(anchor_, std::chrono::duration<double>(engine::WallClock::MonotonicSeconds() - monotonicAtAnchor_));
}

}  // namespace Korvel
