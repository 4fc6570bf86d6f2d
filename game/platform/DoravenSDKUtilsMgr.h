#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Bridge to the publisher's device utilities (review dialog, country and language).
class DoravenSDKUtilsMgr : public SDKSingleton<DoravenSDKUtilsMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
