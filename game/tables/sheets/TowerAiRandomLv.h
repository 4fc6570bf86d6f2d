#pragma once
// "TowerAiRandomLv": carried by the game; no code reads it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TowerAiRandomLv(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                  \
  COL(int, MinRandom)                                           \
  COL(int, MaxRandom)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerAiRandomLv, "TowerAiRandomLv", KORVEL_COLUMNS_TowerAiRandomLv, tables::kNoRuns)
}  // namespace Korvel
