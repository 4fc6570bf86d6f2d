#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Frame-rate sampling that picks the quality level.
class QualityMgr : public SDKSingleton<QualityMgr> {
 public:
  void Init() {}
};

}  // namespace Korvel
