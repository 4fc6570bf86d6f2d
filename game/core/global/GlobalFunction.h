#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Game-wide services: save and play-time timers, idle mode, back key, review record.
class GlobalFunction : public Singleton<GlobalFunction> {
 public:
  void Init() {}
};

}  // namespace Korvel
