#pragma once
// The part of the check that needs no table: every float and double of the
// graph that is not a number or infinite becomes 0, and null entries of the
// lists and maps of records are dropped (lists whose positions mean room or
// crew ids are rebuilt before this runs, so they hold no null), and time
// stamps past the clock's range are set within it. The fields at the paths
// leftAlone ("chapterData[3]") are not walked.
#include <string>
#include <unordered_set>

#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void MendNumbersAndNulls(PlayerData& data, Mends& mends, const std::unordered_set<std::string>& leftAlone = {});

}  // namespace Korvel::SaveCheck
