#pragma once
// Rolls the top bar's counter of a resource to the amount held now: gold of
// the current chapter, the gems, the building value of the current chapter
// (which the bar shows from its opening on, in every chapter). Other ids
// have no counter.
#include <cstdint>

namespace Korvel::ResCounters {

void RollTo(int32_t id);

}  // namespace Korvel::ResCounters
