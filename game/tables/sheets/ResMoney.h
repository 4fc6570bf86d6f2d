#pragma once
// "ResMoney": the item table of resource ids: icons, frame quality, name, description; row k holds ID k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_ResMoney(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                           \
  COL(std::string, bz)                                   \
  COL(std::string, icon)                                 \
  COL(int, Quality)                                      \
  COL(std::string, MaxIcon)                              \
  COL(IntArray, Name)                                    \
  COL(IntArray, Des)

namespace Korvel {
KORVEL_SHEET_FAMILY(ResMoney, "ResMoney", KORVEL_COLUMNS_ResMoney, tables::kNoRuns)
}  // namespace Korvel
