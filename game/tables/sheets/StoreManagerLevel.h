/*
 * Declares the star level sheet, where a manager owns a group of rows instead of one. A row is
 * therefore picked by manager and then by star level, not by manager alone.
 */
#pragma once
// "StoreManagerLevel": per manager one run of 16 rows, one per star level: growth per level, star multipliers, skill limits, soldiers.
#include "game/tables/family/DeclareSheet.h"

// Three skill slots lie side by side as numbered pairs, so Skill2ID goes with MaxSkill2. AttrPerLv
// is an int array, but valueCoeff is a float array.
#define KORVEL_COLUMNS_StoreManagerLevel(COL, COL_NO_GETTER_LIST) \
  COL(int, ManagerID)                                             \
  COL(int, StarLevel)                                             \
  COL(int, StarUpFrag)                                            \
  COL(float, PowerPerLv)                                          \
  COL(float, PowerCoeff)                                          \
  COL(IntArray, AttrPerLv)                                        \
  COL(FloatArray, valueCoeff)                                     \
  COL(int, Skill1ID)                                              \
  COL(int, MaxSkill1)                                             \
  COL(int, Skill2ID)                                              \
  COL(int, MaxSkill2)                                             \
  COL(int, Skill3ID)                                              \
  COL(int, MaxSkill3)                                             \
  COL(float, ShopPowerBonus)                                      \
  COL(float, ShopPowerCoef)                                       \
  COL(float, ShopSkillBonus)                                      \
  COL(float, ShopSkillCoef)                                       \
  COL(int, SoldierLimit)

namespace Korvel {
// kWithRuns marks the grouped rows: three managers with full runs take 3 * 16 = 48 rows.
KORVEL_SHEET_FAMILY(StoreManagerLevel, "StoreManagerLevel", KORVEL_COLUMNS_StoreManagerLevel, tables::kWithRuns)
}  // namespace Korvel
