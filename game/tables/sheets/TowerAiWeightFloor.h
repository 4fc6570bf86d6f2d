#pragma once
// "TowerAiWeightFloor": carried by the game; no code reads it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TowerAiWeightFloor(COL, COL_NO_GETTER_LIST) \
  COL(int, Floor)                                                  \
  COL(int, Weight)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerAiWeightFloor, "TowerAiWeightFloor", KORVEL_COLUMNS_TowerAiWeightFloor, tables::kNoRuns)
}  // namespace Korvel
