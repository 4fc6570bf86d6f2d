#pragma once
// "Arena_MatchingRule": ladder windows of the five opponent slots, row i for slot i.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Arena_MatchingRule(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                     \
  COL(int, Range1)                                                 \
  COL(int, Range2)

namespace Korvel {
KORVEL_SHEET_FAMILY(Arena_MatchingRule, "Arena_MatchingRule", KORVEL_COLUMNS_Arena_MatchingRule, tables::kNoRuns)
}  // namespace Korvel
