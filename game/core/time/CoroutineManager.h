#pragma once
// A host that lives for the whole game, for routines and delayed actions of
// code that is not itself on a scene object.
#include <functional>

#include "engine/time/Routine.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class CoroutineManager : public SDKSingleton<CoroutineManager> {
 public:
  engine::RoutineHandle DoCoroutine(engine::Routine routine);
  // Runs the action once after waitTime seconds of game-speed time.
  engine::RoutineHandle DelayToDo(float waitTime, std::function<void()> action);
};

}  // namespace Korvel
