#pragma once
// A battle unit's timed buffs and debuffs; every float -1 means off.
#include <cstdint>

#include "engine/core/Object.h"

namespace Korvel {

class AiBattle_Base;

struct HeroicBuff {
  float defDrop = -1;
  float defDropTime = -1;  // above 0: the defence drop holds; nothing counts it down
  engine::Ref<AiBattle_Base> tempTarget;
  float TauntEnemyTime = -1;
  float DamageLoss = -1;
  float DamageLossTime = -1;
  float DamageIncrease = -1;
  float DamageIncreaseTime = -1;
  float RestoreHP = -1;
  float RestoreHPTime = -1;
  int32_t RestoreHP_keep = 0;
};

}  // namespace Korvel
