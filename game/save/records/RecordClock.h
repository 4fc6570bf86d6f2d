#pragma once
// The two clocks the records are stamped with: the game clock (TimeHelp::Now)
// and the device's own clock.
#include "engine/util/WallClock.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/net/NetDateTime.h"

namespace Korvel {

inline NetDateTime GameNow() { return NetDateTime::FromTimePoint(TimeHelp::Now()); }
inline NetDateTime DeviceNow() { return NetDateTime::FromTimePoint(engine::WallClock::Now()); }

// A mask key for the masked amounts: [10000, 100000000).
int32_t DrawMaskKey();

}  // namespace Korvel
