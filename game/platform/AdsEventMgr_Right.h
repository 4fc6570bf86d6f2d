#pragma once
// The right home-page touch-ad offers of the current chapter. Here: the start
// at each chapter scene load (expired offers closed, a paid cash offer
// closed); the checks every 3 seconds, the offer icons and the routines of
// taken offers come with the ad events' own work.
#include <string>

#include "game/core/singleton/Singleton.h"
#include "game/save/records/AdsSave_Right.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

class AdsEventMgr_Right : public Singleton<AdsEventMgr_Right> {
 public:
  using Records = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>;

  AdsEventMgr_Right() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AdsEventMgr_Right"; }

  Records* AdSaveDic = nullptr;
  bool isBegin = false;
  float curTime = 0;

  void Init();
  // Closes the offer of a type: cooldown from 0.
  void StopEvent(AdsEventType_Right type);
};

}  // namespace Korvel
