#pragma once
// Sorts distinct values that are nearly in order already, as the arena
// ladder's keys are after a drift: insertion sort while few values are out of
// place, the general sort once they have moved too far (the values are
// distinct: either gives one order). Each value out of place finds its place
// by halving and the values above it move up in one block.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Korvel {

inline void SortNearlyInOrder(std::vector<uint64_t>& v) {
  size_t budget = 8 * v.size() + 64;
  uint64_t* a = v.data();
  for (size_t i = 1; i < v.size(); ++i) {
    const uint64_t x = a[i];
    if (a[i - 1] <= x) continue;
    const size_t at = static_cast<size_t>(std::upper_bound(a, a + i, x) - a);
    const size_t shift = i - at;
    if (shift >= budget) {
      std::sort(v.begin(), v.end());
      return;
    }
    budget -= shift;
    std::memmove(a + at + 1, a + at, shift * sizeof *a);
    a[at] = x;
  }
}

}  // namespace Korvel
