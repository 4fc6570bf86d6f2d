#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Owner of the saved game: loading, accessors and setters.
class PlayerDataMgr : public Singleton<PlayerDataMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
