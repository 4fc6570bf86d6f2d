/*
 * Describes the review-text rows once, as a column list, and passes that list to the macro that
 * declares the sheet's types.
 */
#pragma once
// "EvaluateTXT": review texts in contiguous runs of weighted alternatives.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_EvaluateTXT(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                              \
  COL(std::string, bz)                                      \
  COL(int, Weight)                                          \
  COL(std::string, icon)                                    \
  COL(IntArray, des)                                        \
  COL(IntArray, Makecomplaints)                             \
  COL(int, YESorNO)                                         \
  COL(int, Emoji)

namespace Korvel {
// kWithRuns marks a sheet whose neighbouring rows belong together; interleaving rows of two groups
// would split a run.
KORVEL_SHEET_FAMILY(EvaluateTXT, "EvaluateTXT", KORVEL_COLUMNS_EvaluateTXT, tables::kWithRuns)
}  // namespace Korvel
