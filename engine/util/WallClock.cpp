#include "engine/util/WallClock.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace engine::WallClock {

namespace {

enum class Mode { System, Simulated, Fixed };

struct ClockState {
  Mode mode = Mode::System;
  TimePoint start{};
  double startUnscaled = 0;
  double advanced = 0;  // seconds added by Advance
  std::chrono::seconds userOffset{0};
  std::chrono::steady_clock::time_point steadyStart = std::chrono::steady_clock::now();
};

ClockState& S() { return Runtime::Get().Extension<ClockState>(); }

double Elapsed(const ClockState& s) {
  switch (s.mode) {
    case Mode::Simulated:
      return Time::unscaledTimeAsDouble() - s.startUnscaled + s.advanced;
    case Mode::Fixed:
      return s.advanced;
    default:
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.steadyStart).count();
  }
}

}  // namespace

TimePoint Now() {
  ClockState& s = S();
  TimePoint base = s.mode == Mode::System
                       ? Clock::now()
                       : s.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Elapsed(s)));
  return base + s.userOffset;
}

double MonotonicSeconds() { return Elapsed(S()); }

void UseSystem() {
  ClockState& s = S();
  s.mode = Mode::System;
  s.advanced = 0;
}

void UseSimulated(TimePoint start) {
  ClockState& s = S();
  s.mode = Mode::Simulated;
  s.start = start;
  s.startUnscaled = Time::unscaledTimeAsDouble();
  s.advanced = 0;
}

void UseFixed(TimePoint at) {
  ClockState& s = S();
  s.mode = Mode::Fixed;
  s.start = at;
  s.advanced = 0;
}

void Advance(std::chrono::duration<double> d) { S().advanced += d.count(); }

void SetUserOffset(std::chrono::seconds offset) { S().userOffset = offset; }
std::chrono::seconds UserOffset() { return S().userOffset; }

}  // namespace engine::WallClock
