/*
 * Declares the offline reward sheet from one column list, passed by name to the family macro.
 */
#pragma once
// "TowerOfflineReward": carried by the game; no code calls it.
#include "game/tables/family/DeclareSheet.h"

// The two time columns are float, and the equipment range and class are arrays. The other items
// use numbered pairs instead, GetOtherItem1 with GetOtherItemNum1, so a row holds at most two of
// them.
#define KORVEL_COLUMNS_TowerOfflineReward(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                     \
  COL(float, GetExpTime)                                           \
  COL(float, GetEquipTime)                                         \
  COL(IntArray, GetEquipRange)                                     \
  COL(IntArray, GetEquipClass)                                     \
  COL(int, GetOtherItem1)                                          \
  COL(int, GetOtherItemNum1)                                       \
  COL(int, GetOtherItem2)                                          \
  COL(int, GetOtherItemNum2)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerOfflineReward, "TowerOfflineReward", KORVEL_COLUMNS_TowerOfflineReward, tables::kNoRuns)
}  // namespace Korvel
