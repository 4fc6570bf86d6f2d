#pragma once
// "TowerAiRandomCap": carried by the game; no code reads it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TowerAiRandomCap(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                   \
  COL(int, RobotAddMin)                                          \
  COL(int, RobotAddMax)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerAiRandomCap, "TowerAiRandomCap", KORVEL_COLUMNS_TowerAiRandomCap, tables::kNoRuns)
}  // namespace Korvel
