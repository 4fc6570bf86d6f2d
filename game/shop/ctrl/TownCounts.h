#pragma once
// How many sales the town's rooms made and how many times a customer was
// turned away from a room (a full queue or a wait that ran out), since the
// world began; the headless runner prints them.
#include <cstdint>

namespace Korvel {

struct TownCounts {
  int64_t served = 0;
  int64_t turnedAway = 0;

  static TownCounts& Get();
};

}  // namespace Korvel
