#include "game/core/time/DeviceTimeSource.h"

namespace Korvel {

void DeviceTimeSource::Init() {
  engine::DontDestroyOnLoad(gameObject());
  if (anchored_) return;
  // The anchor is the trusted time, without what the user set on the device.
  anchor_ = engine::WallClock::Now() - engine::WallClock::UserOffset();
  monotonicAtAnchor_ = engine::WallClock::MonotonicSeconds();
  anchored_ = true;
}

engine::WallClock::TimePoint DeviceTimeSource::Now() {
  if (!anchored_) Init();
  auto elapsed = std::chrono::duration<double>(engine::WallClock::MonotonicSeconds() - monotonicAtAnchor_);
  return anchor_ + std::chrono::duration_cast<engine::WallClock::Clock::duration>(elapsed);
}

}  // namespace Korvel
