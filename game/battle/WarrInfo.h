#pragma once
// A warrior's room-skill modifiers: all zero when made, and nothing changes
// them afterwards.
#include <cstdint>

namespace Korvel {

struct WarrInfo {
  int32_t criticalChance = 0;
  float DamageReduction = 0;
  float DamageReductionCoeff = 0;
  float dodgeProbty = 0;
  float BlockingProbty = 0;
  float BlockingCoe = 0;
  float atkSpeed = 0;
  float atkRote = 0;
};

}  // namespace Korvel
