/*
 * Picks prime table sizes, from a fixed ascending list first and by trial division above its last
 * entry. ExpandPrime doubles the old size and passes it to GetPrime, unless doubling crosses the
 * array cap.
 */
#include "game/save/net/HashPrimes.h"

#include <cmath>

namespace Korvel::HashPrimes {

namespace {
constexpr int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(int32_t n) {
  if (n & 1) {
    int32_t limit = static_cast<int32_t>(std::sqrt(static_cast<double>(n)));
    for (int32_t d = 3; d <= limit; d += 2)
      if (n % d == 0) return false;
    return true;
  }
  return n == 2;
}
}  // namespace

int32_t GetPrime(int32_t min) {
  for (int32_t p : kPrimes)
    if (p >= min) return p;
  // Reached only when min is above 7199369. Setting the low bit makes the start odd, so steps of 2
  // skip even numbers and land exactly on the bound without overflowing.
  for (int32_t i = min | 1; i < 0x7FFFFFFF; i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return i;
  return min;
}

int32_t ExpandPrime(int32_t oldSize) {
  // Doubled in 64 bits because twice 2^30 no longer fits int32_t. A size of 7 gives 14, which
  // GetPrime raises to 17.
  int64_t newSize = 2 * static_cast<int64_t>(oldSize);
  if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
  return GetPrime(static_cast<int32_t>(newSize));
}

}  // namespace Korvel::HashPrimes
