#pragma once
// "SoldierGetAtt": soldier card levels: raise prices and the bonus of each level.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_SoldierGetAtt(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                \
  COL(std::string, Note)                                      \
  COL(IntArray, CostType)                                     \
  COL(IntArray, Cost)                                         \
  COL(IntArray, Effect)

namespace Korvel {
KORVEL_SHEET_FAMILY(SoldierGetAtt, "SoldierGetAtt", KORVEL_COLUMNS_SoldierGetAtt, tables::kNoRuns)
}  // namespace Korvel
