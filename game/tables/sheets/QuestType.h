#pragma once
// "QuestType": per task type the icon and the description text.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_QuestType(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                            \
  COL(std::string, bz)                                    \
  COL(std::string, bz2)                                   \
  COL(int, icon)                                          \
  COL(IntArray, QuestDec)

namespace Korvel {
KORVEL_SHEET_FAMILY(QuestType, "QuestType", KORVEL_COLUMNS_QuestType, tables::kNoRuns)
}  // namespace Korvel
