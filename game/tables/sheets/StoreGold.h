#pragma once
// "StoreGold": gold packs bought with gems, rows 0 to 2.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreGold(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                            \
  COL(int, GetGold)                                       \
  COL(int, PriceDiamond)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreGold, "StoreGold", KORVEL_COLUMNS_StoreGold, tables::kNoRuns)
}  // namespace Korvel
