#pragma once
// "CustomerCome": one row per customer-flow level (level N at index N - 1).
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_CustomerCome(COL, COL_NO_GETTER_LIST) \
  COL(int, Lv)                                               \
  COL(int, Come)                                             \
  COL(BigInt, GoldCost)                                  \
  COL(int, UnlockValue)                                      \
  COL(int, ShowUi)                                           \
  COL(int, ValueUP)

namespace Korvel {
KORVEL_SHEET_FAMILY(CustomerCome, "CustomerCome", KORVEL_COLUMNS_CustomerCome, tables::kNoRuns)
}  // namespace Korvel
