#pragma once
// Calendar time for the game's dates, injectable for tests and headless runs.
//   Device clock: what the phone's clock shows; the user can move it.
//   Monotonic clock: seconds since an arbitrary start that no user setting moves.
// Modes: System (the machine's clocks), Simulated (both advance with the
// runtime's real frame time from a chosen start), Fixed (both stand still
// until Advance).
#include <chrono>

namespace engine {

namespace WallClock {
using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

TimePoint Now();
double MonotonicSeconds();

// The range the clock holds: a year inside what its time points can count
// (some 1678 to 2261), so that a time clamped into it still takes any span
// the game adds (an absence is at most a year). Every sum of the clock
// saturates at this range.
TimePoint Earliest();
TimePoint Latest();
TimePoint Clamped(TimePoint t);
// t + d, saturating at the range.
TimePoint Plus(TimePoint t, std::chrono::duration<double> d);

void UseSystem();
void UseSimulated(TimePoint start);
void UseFixed(TimePoint at);
// Moves both clocks forward (Fixed and Simulated modes), as time passing would.
void Advance(std::chrono::duration<double> d);
// Moves only the device clock, as a user changing the phone's time would.
void SetUserOffset(std::chrono::seconds offset);
std::chrono::seconds UserOffset();
}  // namespace WallClock

}  // namespace engine
