#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Object pools keyed by template name.
class PoolMgr : public Singleton<PoolMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
