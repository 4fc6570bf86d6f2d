#include "game/save/check/Arena.h"

#include <climits>

#include "game/tables/sheets/AppConst.h"

namespace Korvel::SaveCheck {

// The refreshes made today run from none to the day's resets; the start
// refreshes the ladder the day's resets less that count, so a count far below
// none would refresh it some two thousand million times.
void CheckArena(PlayerData& data, Mends& m) {
  if (!data.arenaRankData) return;
  const int resets = Const_DataGetter::Data().ArenaBotResets;
  m.Clamp("arenaRankData.robotUpdateCount", data.arenaRankData->robotUpdateCount, 0, resets > 0 ? resets : INT_MAX);
}

}  // namespace Korvel::SaveCheck
