#pragma once
// The wandering scene monsters of a chapter. Here: the bonus in force of the
// buff won from them, which the shop's revenue reads; the monsters and the
// buff's countdown come with the scene-monster work.
#include <cstdint>

#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class SMBuff_State : int32_t { Buff_ShopRevenue = 0 };

class Scene5v5Mgr : public Singleton<Scene5v5Mgr> {
 public:
  Scene5v5Mgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Scene5v5Mgr"; }

  // The percent bonus in force for a buff kind; 0 when none runs.
  int32_t CheckMonsterBuff(SMBuff_State buff) const;
};

}  // namespace Korvel
