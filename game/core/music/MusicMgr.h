#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Music and sound effects.
class MusicMgr : public Singleton<MusicMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
