#pragma once
// "WarehouseConst": one row; the game reads the looks thresholds of wild resources.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_WarehouseConst(COL, COL_NO_GETTER_LIST) \
  COL(int, Worker_Stack)                                       \
  COL(int, Warehouse_Stack_Unit)                               \
  COL(int, Warehouse_Stack_Limit)                              \
  COL(IntArray, VisualLarge)

namespace Korvel {
KORVEL_SHEET_FAMILY(WarehouseConst, "WarehouseConst", KORVEL_COLUMNS_WarehouseConst, tables::kNoRuns)
}  // namespace Korvel
