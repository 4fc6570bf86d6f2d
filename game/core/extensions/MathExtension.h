#pragma once
// Rounding, size text and the weighted random index (from the one seeded source).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/core/numbers/NumberText.h"
#include "game/core/numbers/Rounding.h"

namespace Korvel {

class MathExtension {
 public:
  MathExtension() = delete;

  static float ConvertTwoDecimal(float t, int keepNum) { return Rounding::ConvertTwoDecimal(t, keepNum); }
  static float ConvertOneDecimal(float t) { return Rounding::ConvertOneDecimal(t); }
  static float ConvertTwoDecimal(double t) { return Rounding::ConvertTwoDecimal(t); }
  static std::string CoverByteToUnit(int64_t byteLength) { return NumberText::CoverByteToUnit(byteLength); }

  // A random index, entry i with probability weight i / totalWeight; a
  // totalWeight of -1 means the sum. -1 (logged) when no entry qualifies.
  static int GetIndexByWeight(std::span<const int> list, int totalWeight);
  static int GetIndexByWeight(const std::vector<int>& list, int totalWeight) {
    return GetIndexByWeight(std::span<const int>(list), totalWeight);
  }
};

}  // namespace Korvel
