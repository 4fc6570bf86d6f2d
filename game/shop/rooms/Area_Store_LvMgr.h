#pragma once
// The rooms' looks at scene start. Here: the bell-tower effect of the
// customer speed-up; the markers and level controllers come with the rooms'
// own work.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class Area_Store_LvMgr : public Singleton<Area_Store_LvMgr> {
 public:
  Area_Store_LvMgr() { DisableFrameCalls(); }
  bool speedUpEffectShown = false;  // zhonglou_Eff

  void BeginAddSpeedCustomer(bool begin) { speedUpEffectShown = begin; }
};

}  // namespace Korvel
