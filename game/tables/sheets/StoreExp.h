#pragma once
// "StoreExp": experience packs bought with gems, rows 0 to 2.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreExp(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                           \
  COL(int, Exp)                                          \
  COL(int, FreeExp)                                      \
  COL(int, PriceDiamond)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreExp, "StoreExp", KORVEL_COLUMNS_StoreExp, tables::kNoRuns)
}  // namespace Korvel
