#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine {

struct TimerId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TimerId&) const = default;
};

// Delayed and repeating calls on either clock. They fire after the frame's
// Update phase, never in the frame they were made in; a timer with an owner is
// dropped once the owner is destroyed. A repeating timer that falls behind
// fires once for each interval that has passed.
namespace Timer {
TimerId After(float seconds, std::function<void()> fn, TimeKind kind = TimeKind::Scaled, const Object* owner = nullptr);
TimerId Every(float interval, std::function<void()> fn, TimeKind kind = TimeKind::Scaled, const Object* owner = nullptr,
              float firstDelay = -1);
void Cancel(TimerId id);
bool IsActive(TimerId id);
}  // namespace Timer

}  // namespace engine
