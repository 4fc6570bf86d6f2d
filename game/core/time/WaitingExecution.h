#pragma once
// A delayed action on a screen's object, counted in real seconds so that it
// fires on time also while the game is slowed, paused or sped up. The
// countdown pauses while the object is inactive.
#include <functional>

#include "engine/core/Component.h"

namespace Korvel {

class WaitingExecution : public engine::Component {
 public:
  // Arms the countdown; a second call before it ends replaces time and action.
  void WaitExecution(float _waitTime, std::function<void()> _action);
  void Update() override;

  float waitTime = 0;
  std::function<void()> waitAction;
  bool begin = false;
};

}  // namespace Korvel
