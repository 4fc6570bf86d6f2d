#pragma once
// "EquipmentLevelup": equipment level-up costs; loaded by nothing (zero-width non-joiner after "Equipment").
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_EquipmentLevelup(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                   \
  COL(int, upNeedStone)                                          \
  COL(int, upNeedAllStone)                                       \
  COL(BigInt, UpCostGold)

namespace Korvel {
KORVEL_SHEET_FAMILY(EquipmentLevelup, "Equipment\u200CLevelup", KORVEL_COLUMNS_EquipmentLevelup, tables::kNoRuns)
}  // namespace Korvel
