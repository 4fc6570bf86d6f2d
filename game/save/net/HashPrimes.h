#pragma once
// The bucket counts the original runtime's dictionary grows through.
#include <cstdint>

namespace Korvel::HashPrimes {

int32_t GetPrime(int32_t min);
// The next bucket count for a full table of oldSize entries.
int32_t ExpandPrime(int32_t oldSize);

}  // namespace Korvel::HashPrimes
