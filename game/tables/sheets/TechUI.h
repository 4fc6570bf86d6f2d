#pragma once
// "TechUI": technology skills: name, icon, building-value gate, highest level.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TechUI(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                         \
  COL(std::string, bz)                                 \
  COL(IntArray, name)                                  \
  COL(std::string, Icon)                               \
  COL(int, ValueLimit)                                 \
  COL(int, MaxLevel)

namespace Korvel {
KORVEL_SHEET_FAMILY(TechUI, "TechUI", KORVEL_COLUMNS_TechUI, tables::kNoRuns)
}  // namespace Korvel
