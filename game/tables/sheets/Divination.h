#pragma once
// "Divination": wish-house gifts with weights and first chapter; row k holds ID k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Divination(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(FloatArray, AwardMIN)                                \
  COL(int, Weight)                                         \
  COL(int, UnlockCh)

namespace Korvel {
KORVEL_SHEET_FAMILY(Divination, "Divination", KORVEL_COLUMNS_Divination, tables::kNoRuns)
}  // namespace Korvel
