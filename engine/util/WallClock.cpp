/*
 * Keeps one ClockState in the Runtime and derives both clocks from it. Elapsed gives the seconds
 * of the current mode. MonotonicSeconds returns them as they are, while Now adds them to the
 * chosen start, or reads the system clock in System mode, and then applies the user offset. Sums
 * in Now go through Plus, which saturates instead of overflowing.
 */
#include "engine/util/WallClock.h"

#include <algorithm>
#include <limits>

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

constexpr Clock::duration kMargin = std::chrono::duration_cast<Clock::duration>(std::chrono::days(366));

}  // namespace

TimePoint Earliest() { return TimePoint::min() + kMargin; }
TimePoint Latest() { return TimePoint::max() - kMargin; }
TimePoint Clamped(TimePoint t) { return std::clamp(t, Earliest(), Latest()); }

TimePoint Plus(TimePoint t, std::chrono::duration<double> d) {
  using Rep = Clock::duration::rep;
  // The span in the clock's unit, itself saturating (a double past its range
  // has no defined conversion), then a sum that cannot overflow.
  const double ticks = std::chrono::duration<double, Clock::duration::period>(d).count();
  Rep step = 0;
  // The bounds lie just inside the 64-bit range, about 9.22e18, so the cast below them is defined.
  // A NaN fails all three tests and leaves step at 0, giving back the clamped t.
  if (ticks >= 9.2e18) step = std::numeric_limits<Rep>::max();
  else if (ticks <= -9.2e18) step = std::numeric_limits<Rep>::min();
  else if (ticks == ticks) step = std::chrono::duration_cast<Clock::duration>(d).count();
  Rep sum = 0;
  // An overflow can only go the way step points, so its sign picks the end of the range.
  if (__builtin_add_overflow(Clamped(t).time_since_epoch().count(), step, &sum))
    return step > 0 ? Latest() : Earliest();
  return Clamped(TimePoint(Clock::duration(sum)));
}

TimePoint Now() {
  ClockState& s = S();
  const TimePoint base = s.mode == Mode::System ? Clock::now() : Plus(s.start, std::chrono::duration<double>(Elapsed(s)));
  return Plus(base, s.userOffset);
}

double MonotonicSeconds() { return Elapsed(S()); }

// The user offset outlives a change of mode; only SetUserOffset changes it here.
void UseSystem() {
  ClockState& s = S();
  s.mode = Mode::System;
  s.advanced = 0;
}

void UseSimulated(TimePoint start) {
  ClockState& s = S();
  s.mode = Mode::Simulated;
  s.start = start;
  // Elapsed subtracts this, so simulated time starts at zero however long the runtime has already
  // run.
  s.startUnscaled = Time::unscaledTimeAsDouble();
  s.advanced = 0;
}

void UseFixed(TimePoint at) {
  ClockState& s = S();
  s.mode = Mode::Fixed;
  s.start = at;
  s.advanced = 0;
}

// System mode ignores the sum, and each change of mode clears it.
void Advance(std::chrono::duration<double> d) { S().advanced += d.count(); }

void SetUserOffset(std::chrono::seconds offset) { S().userOffset = offset; }
std::chrono::seconds UserOffset() { return S().userOffset; }

}  // namespace engine::WallClock
