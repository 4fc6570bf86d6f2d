#pragma once
// "StoreManagement": values with no effect in the game.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagement(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                                  \
  COL(IntArray, DistributionTime)                               \
  COL(FloatArray, Income)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagement, "StoreManagement", KORVEL_COLUMNS_StoreManagement, tables::kNoRuns)
}  // namespace Korvel
