#pragma once
// The shop's total power, shown as the player's fight power: the opened
// rooms' combat numbers times the rate the shop can serve at, the least of
// what the clerks carry, the forges make and the customers bring per minute.
#include <cstdint>

#include "game/core/numbers/BigInt.h"

namespace Korvel {

class SoldierPrower {
 public:
  SoldierPrower() = delete;
  static BigInt GetSoldierProwerCoeff();
  // The same as a 32-bit integer; a larger power is outside the design.
  static int32_t GetSoldierPrower();
};

}  // namespace Korvel
