#pragma once
// The combat numbers of one unit; percentages are whole numbers out of 100.
#include <cstdint>

namespace Korvel {

struct BattleInfo {
  int32_t hit = 0;
  int32_t curHp = 0;
  int32_t maxHp = 0;
  int32_t defensive = 0;
  float HitRate = 0;
  float Evasion = 0;
  float criticalRate = 0;
  float CriticalHit = 0;
  float parry = 0;
  int32_t defDrop_parry = 0;
};

}  // namespace Korvel
