/*
 * Starts routines on this component; a delayed action is wrapped in a small coroutine that takes
 * it by value, so it lives in the coroutine's frame across the wait.
 */
#include "game/core/time/CoroutineManager.h"

namespace Korvel {

namespace {
engine::Routine Delayed(float waitTime, std::function<void()> action) {
  co_await engine::WaitForSeconds{waitTime};
  if (action) action();
}
}  // namespace

engine::RoutineHandle CoroutineManager::DoCoroutine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

engine::RoutineHandle CoroutineManager::DelayToDo(float waitTime, std::function<void()> action) {
  return StartCoroutine(Delayed(waitTime, std::move(action)));
}

}  // namespace Korvel
