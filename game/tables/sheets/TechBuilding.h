#pragma once
// "TechBuilding": levels of the technology-point building; row k is level k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TechBuilding(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                               \
  COL(int, CostType)                                         \
  COL(int, Cost)                                             \
  COL(int, Efficiency)                                       \
  COL(int, Cap)

namespace Korvel {
KORVEL_SHEET_FAMILY(TechBuilding, "TechBuilding", KORVEL_COLUMNS_TechBuilding, tables::kNoRuns)
}  // namespace Korvel
