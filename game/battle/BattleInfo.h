#pragma once
// The combat numbers of one unit; percentages are whole or fractional numbers
// out of 100, each chance tested against a whole-number draw from 0 to 99.
#include <cstdint>

namespace Korvel {

struct BattleInfo {
  int32_t id = 0;  // the hero id of the unit
  int32_t hit = 0;
  int32_t hit_bonus = 0;
  int32_t curHp = 0;
  int32_t maxHp = 0;
  int32_t defensive = 0;
  int32_t defensive_bounus = 0;
  float skillCd = 0;
  float skillCd_max = 0;
  float atkCdRobat = 1;
  float HitRate = 0;
  float Evasion = 0;
  float criticalRate = 0;
  float CriticalHit = 0;
  float parry = 0;
  int32_t defDrop_parry = 20;  // percent of a blocked hit that still goes through
  int32_t defDrop = 0;
  float AttributeCoe = 1;

  // Raises the field a room's gear names by its attribute code (1 to 9) by a
  // whole amount; hit points raise the maximum with them. Other codes do nothing.
  void AddByAttribute(int32_t code, int32_t amount);
};

}  // namespace Korvel
