#pragma once
// "Equipment": four rows per hero class (the name ends in a zero-width non-joiner).
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Equipment(COL, COL_NO_GETTER_LIST) \
  COL(int, EquipmentID)                                   \
  COL(int, EquipPos)                                      \
  COL(int, RoleType)                                      \
  COL(int, StageMax)                                      \
  COL(int, Power)                                         \
  COL(int, HP)                                            \
  COL(int, ATK)                                           \
  COL(int, DEF)                                           \
  COL(int, Cost)

namespace Korvel {
KORVEL_SHEET_FAMILY(Equipment, "Equipment\u200C", KORVEL_COLUMNS_Equipment, tables::kNoRuns)
}  // namespace Korvel
