/*
 * Defines the columns of the ladder rewards and builds their row type and getter from them.
 */
#pragma once
// "Arena_Rewards": daily and season rewards by ladder place, ascending bands.
#include "game/tables/family/DeclareSheet.h"

// Rank is an array because a row covers a band of places, not one place. Each Day and Season entry
// is a separate member, so code cannot loop over them by number, and a further one needs its own
// COL entry.
#define KORVEL_COLUMNS_Arena_Rewards(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                \
  COL(IntArray, Rank)                                         \
  COL(std::string, bz)                                        \
  COL(IntArray, Day1)                                         \
  COL(IntArray, Day2)                                         \
  COL(IntArray, Day3)                                         \
  COL(IntArray, Season1)                                      \
  COL(IntArray, Season2)                                      \
  COL(IntArray, Season3)                                      \
  COL(IntArray, Season4)

namespace Korvel {
KORVEL_SHEET_FAMILY(Arena_Rewards, "Arena_Rewards", KORVEL_COLUMNS_Arena_Rewards, tables::kNoRuns)
}  // namespace Korvel
