/*
 * Counts down by unscaled frame time and fires once below zero; begin is cleared and the action
 * copied beforehand, so the action may arm the next countdown itself.
 */
#include "game/core/time/WaitingExecution.h"

#include "engine/time/Time.h"

namespace Korvel {

void WaitingExecution::WaitExecution(float _waitTime, std::function<void()> _action) {
  waitTime = _waitTime;
  waitAction = std::move(_action);
  begin = true;
}

void WaitingExecution::Update() {
  if (!begin) return;
  waitTime -= engine::Time::unscaledDeltaTime();
  if (waitTime < 0) {
    begin = false;
    auto action = waitAction;
    if (action) action();
  }
}

}  // namespace Korvel
