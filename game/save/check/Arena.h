#pragma once
// The arena's counters that drive the ladder's refreshes at the start.
#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void CheckArena(PlayerData& data, Mends& m);

}  // namespace Korvel::SaveCheck
