/*
 * Defines the weapon level columns and builds from them a row type and getter for a sheet whose
 * ids repeat.
 */
#pragma once
// "EquipmentStarLv": weapons by id, one run of level rows per weapon (zero-width non-joiner after "Equipment").
#include "game/tables/family/DeclareSheet.h"

// ID repeats across a weapon's level rows, so it takes ID and level together to name one row.
#define KORVEL_COLUMNS_EquipmentStarLv(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                  \
  COL(int, Lv)                                                  \
  COL(int, star)                                                \
  COL(IntArray, Name)                                           \
  COL(IntArray, Desc)                                           \
  COL(std::string, Icon)                                        \
  COL(int, Color)                                               \
  COL(int, Max)                                                 \
  COL(int, NeedNum)                                             \
  COL(int, Power)                                               \
  COL(float, Coeff)                                             \
  COL(IntArray, AddValue)                                       \
  COL(FloatArray, valueCoeff)                                   \
  COL(IntArray, ExtraAddValue)

namespace Korvel {
KORVEL_SHEET_FAMILY(EquipmentStarLv, "Equipment\u200CStarLv", KORVEL_COLUMNS_EquipmentStarLv, tables::kWithRuns)
}  // namespace Korvel
