/*
 * Defines the columns of the arena line-ups and builds their row type and getter from them.
 */
#pragma once
// "Arena_HeroBattle": opponent line-ups by power, in ascending Power.
#include "game/tables/family/DeclareSheet.h"

// There is no ID column; Power leads the list. lv is one number for the row, while ALLskillLv and
// ALLweaponLv are arrays.
#define KORVEL_COLUMNS_Arena_HeroBattle(COL, COL_NO_GETTER_LIST) \
  COL(int, Power)                                                \
  COL(IntArray, HeroRandom)                                      \
  COL(int, lv)                                                   \
  COL(IntArray, ALLskillLv)                                      \
  COL(IntArray, ALLweaponLv)                                     \
  COL(int, Minions)                                              \
  COL(IntArray, heroCap)

namespace Korvel {
KORVEL_SHEET_FAMILY(Arena_HeroBattle, "Arena_HeroBattle", KORVEL_COLUMNS_Arena_HeroBattle, tables::kNoRuns)
}  // namespace Korvel
