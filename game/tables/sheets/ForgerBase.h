#pragma once
// "ForgerBase": per shop room a forger model; rows are looked up, no column is read.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_ForgerBase(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(std::string, Model)                                  \
  COL_NO_GETTER_LIST(IntArray, Name)                       \
  COL_NO_GETTER_LIST(IntArray, Des)

namespace Korvel {
KORVEL_SHEET_FAMILY(ForgerBase, "ForgerBase", KORVEL_COLUMNS_ForgerBase, tables::kNoRuns)
}  // namespace Korvel
