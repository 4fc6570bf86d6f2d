#pragma once
// "StoreDiamond": gem packs, rows 0 to 5 for S_jewel_1 to S_jewel_6.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreDiamond(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                               \
  COL(int, Diamond)                                          \
  COL(float, Dollar)                                         \
  COL(int, FreeDiamond)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreDiamond, "StoreDiamond", KORVEL_COLUMNS_StoreDiamond, tables::kNoRuns)
}  // namespace Korvel
