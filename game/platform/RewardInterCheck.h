#pragma once
// The interval between rewarded interstitials, kept ready for an ad network;
// the check itself is not written yet.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class RewardInterCheck : public SDKSingleton<RewardInterCheck> {
 public:
  void Init() {}
  void CheckRewardInter();
  void ResetRewardInterTime() { curTime = 0; }

  int playRewardInterTime = 420;  // seconds
  int curTime = 0;                // seconds
};

}  // namespace Korvel
