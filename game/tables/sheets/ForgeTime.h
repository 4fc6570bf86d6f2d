#pragma once
// "ForgeTime": per shop room the forge time, its reduction per level, the highest level and the step prices.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_ForgeTime(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                            \
  COL(BigInt, BaseExpense)                            \
  COL(BigInt, GrowthCost)                             \
  COL(float, GrowthCoefficient)                           \
  COL(float, CraftingDuration)                            \
  COL(float, TimeReductionPerLv)                          \
  COL(int, MaxLevel)                                      \
  COL(float, MinLevel)

namespace Korvel {
KORVEL_SHEET_FAMILY(ForgeTime, "ForgeTime", KORVEL_COLUMNS_ForgeTime, tables::kNoRuns)
}  // namespace Korvel
