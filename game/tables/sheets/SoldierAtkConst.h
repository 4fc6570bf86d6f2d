#pragma once
// "SoldierAtkConst": combat constants of the warriors: attack interval, block share, armour factor.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_SoldierAtkConst(COL, COL_NO_GETTER_LIST) \
  COL(int, AttackID)                                            \
  COL(float, AttackCD)                                          \
  COL(int, BlockRate)                                           \
  COL(float, ArmorBonus)

namespace Korvel {
KORVEL_SHEET_FAMILY(SoldierAtkConst, "SoldierAtkConst", KORVEL_COLUMNS_SoldierAtkConst, tables::kNoRuns)
}  // namespace Korvel
