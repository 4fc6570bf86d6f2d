#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Timed saves, focus handling and the offline-time check.
class SaveMgr : public Singleton<SaveMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
