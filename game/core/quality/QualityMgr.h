#pragma once
// Sets the engine's quality level from the measured frame rate: nine samples
// over three minutes, then high (average 55 and up), medium (50 and up) or
// low. Frames and the sample timer count real time, so that the idle mode's
// slowed clock does not read as a fast device.
#include <memory>

#include "game/core/quality/FPSDisplay.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class QualityMgr : public SDKSingleton<QualityMgr> {
 public:
  std::unique_ptr<FPSDisplay> fpsDisplay;
  float checkInter = 180;
  int checkCount = 9;
  float checkTimes = 0;  // checkInter / checkCount
  float timer = 0;
  bool isStart = false;
  int recordCheckCount = 0;
  float totalFPS = 0;

  void Init();
  void Update() override;
};

}  // namespace Korvel
