#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Developer tools: the log switch by game model and the developer console.
class DevelopMgr : public Singleton<DevelopMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
