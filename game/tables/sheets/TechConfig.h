#pragma once
// "TechConfig": per skill a run of MaxLevel + 1 level rows: price, effect type and value.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TechConfig(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(int, lv)                                             \
  COL(IntArray, Des)                                       \
  COL(int, CostType)                                       \
  COL(int, Cost)                                           \
  COL(int, SkillTepy)                                      \
  COL(float, SkillEffValue)                                \
  COL(int, needValue)

namespace Korvel {
KORVEL_SHEET_FAMILY(TechConfig, "TechConfig", KORVEL_COLUMNS_TechConfig, tables::kWithRuns)
}  // namespace Korvel
