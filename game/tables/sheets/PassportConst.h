#pragma once
// "PassportConst": pass constants; row 0 is fetched, no column is read.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_PassportConst(COL, COL_NO_GETTER_LIST) \
  COL(int, unlockRoomId)                                      \
  COL(int, Discount)

namespace Korvel {
KORVEL_SHEET_FAMILY(PassportConst, "PassportConst", KORVEL_COLUMNS_PassportConst, tables::kNoRuns)
}  // namespace Korvel
