#pragma once
// The part of the check that needs no table: every float and double of the
// graph that is not a number or infinite becomes 0, and null entries of the
// lists and maps of records are dropped (lists whose positions mean room or
// crew ids are rebuilt before this runs, so they hold no null).
#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void MendNumbersAndNulls(PlayerData& data, Mends& mends);

}  // namespace Korvel::SaveCheck
