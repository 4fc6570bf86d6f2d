/*
 * Keeps the counters as a Runtime extension, so callers share one instance.
 */
#include "game/shop/ctrl/TownCounts.h"

#include "engine/core/Runtime.h"

namespace Korvel {

TownCounts& TownCounts::Get() { return engine::Runtime::Get().Extension<TownCounts>(); }

}  // namespace Korvel
