#pragma once
// "StoreManagerUpExp": one row per manager level: the experience of the level-up and the defence coefficient; read by position.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagerUpExp(COL, COL_NO_GETTER_LIST) \
  COL(int, lv)                                                    \
  COL(int, UpExp)                                                 \
  COL(float, DefCoeff)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagerUpExp, "StoreManagerUpExp", KORVEL_COLUMNS_StoreManagerUpExp, tables::kNoRuns)
}  // namespace Korvel
