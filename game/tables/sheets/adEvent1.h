/*
 * Declares the settings of one special event from a single column list.
 */
#pragma once
// "adEvent1": the building-value special event; row 0 is read.
#include "game/tables/family/DeclareSheet.h"

// LeastStar and MaxStar go through the ordinary COL here, unlike the columns of the same names in
// adEvent2.
#define KORVEL_COLUMNS_adEvent1(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                           \
  COL(int, RebuildTime)                                  \
  COL(IntArray, LeastStar)                               \
  COL(IntArray, MaxStar)                                 \
  COL(float, CostGold)                                   \
  COL(float, Reward)

namespace Korvel {
KORVEL_SHEET_FAMILY(adEvent1, "adEvent1", KORVEL_COLUMNS_adEvent1, tables::kNoRuns)
}  // namespace Korvel
