/*
 * Picks an index by laying the weights end to end and finding the span that a random draw falls
 * in.
 */
#include "game/core/extensions/MathExtension.h"

#include <algorithm>
#include <cstdint>

#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace Korvel {

int MathExtension::GetIndexByWeight(std::span<const int> list, int totalWeight) {
  if (totalWeight == -1) {
    int64_t sum = 0;
    for (int w : list) sum += w;
    totalWeight = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
  }
  const int r = engine::Random::Global().IntHalfOpen(0, totalWeight);
  int64_t lower = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // Weights {2, 0, 3} cover draws 0 to 1, none, and 2 to 4, so a zero weight is never picked.
    const int64_t upper = lower + list[i];
    if (lower <= r && r < upper) return static_cast<int>(i);
    lower = upper;
  }
  // Reached when a given total exceeds the sum: {2, 3} with a total of 10 has no match for draws 5
  // to 9.
  engine::Log::Error("权值范围计算错误！");
  return -1;
}

}  // namespace Korvel
