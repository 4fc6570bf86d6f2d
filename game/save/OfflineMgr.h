#pragma once
// The offline earnings are computed by their screen; this manager has nothing
// to do at start-up or on focus changes.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  OfflineMgr() { DisableFrameCalls(); }
  void Init() {}
  void OnApplicationFocus(bool) override {}
};

}  // namespace Korvel
