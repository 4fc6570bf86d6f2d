/*
 * Declares the settings of one special event, using both of the column macros that the list
 * receives.
 */
#pragma once
// "adEvent2": the fight-power special event; row 0 is read.
#include "game/tables/family/DeclareSheet.h"

// LeastStar and MaxStar go through COL_NO_GETTER_LIST, so the family macro can treat them
// differently from the other arrays. The field is reward in lower case here but Reward in
// adEvent1, so shared code can't use one spelling.
#define KORVEL_COLUMNS_adEvent2(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                           \
  COL(int, RebuildTime)                                  \
  COL_NO_GETTER_LIST(IntArray, LeastStar)                \
  COL_NO_GETTER_LIST(IntArray, MaxStar)                  \
  COL(float, CostGold)                                   \
  COL(float, reward)                                     \
  COL(IntArray, LevelToC)                                \
  COL(IntArray, LevelToB)                                \
  COL(IntArray, LevelToA)                                \
  COL(IntArray, LevelToS)                                \
  COL(IntArray, LevelToSS)

namespace Korvel {
KORVEL_SHEET_FAMILY(adEvent2, "adEvent2", KORVEL_COLUMNS_adEvent2, tables::kNoRuns)
}  // namespace Korvel
