/*
 * Declares the task rows through one column list and marks the sheet as having runs.
 */
#pragma once
// "Quest": main tasks, one contiguous run per phase in Sorting order.
#include "game/tables/family/DeclareSheet.h"

// objNum is a LongArray beside the IntArray objID, so code that walks both should not keep an
// amount in an int.
#define KORVEL_COLUMNS_Quest(COL, COL_NO_GETTER_LIST) \
  COL(int, TaskPhaseId)                               \
  COL(int, Sorting)                                   \
  COL(std::string, Bz)                                \
  COL(int, QuestGold)                                 \
  COL(int, QuestDiamond)                              \
  COL(int, QuestExp)                                  \
  COL(int, Type)                                      \
  COL(IntArray, objID)                                \
  COL(LongArray, objNum)

namespace Korvel {
KORVEL_SHEET_FAMILY(Quest, "Quest", KORVEL_COLUMNS_Quest, tables::kWithRuns)
}  // namespace Korvel
