#pragma once
// Short feedback for the player: the resource-gain effect and the task
// banner. Floating tips, shortages, the task pointer and the flying coins
// come with the tips' own work.
#include <cstdint>

#include "engine/core/Transform.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class GeneralTipsPanel;
class GetResEffPanel;

class TipsMgr : public Singleton<TipsMgr> {
 public:
  TipsMgr() { DisableFrameCalls(); }

  // Game time the reward sound is measured from (set on the scene object).
  float playResSound = 0;

  // The effect of num of resource restId.
  void SetResEff(int32_t restId, const BigInt& num);
  // Icons of resource restId fly from startPos, or from the touch point when
  // wordPos is set.
  void SetResEff2(int32_t restId, engine::Transform* startPos, bool wordPos);
  // The task-complete banner, once the tutorial has passed its second step.
  void Taskfinish(int32_t taskType);

 private:
  GetResEffPanel* EffPanel();
  GeneralTipsPanel* TipsPanel();
  engine::Ref<GetResEffPanel> goldEffPanel_;
  engine::Ref<GeneralTipsPanel> tipsPanel_;
};

}  // namespace Korvel
