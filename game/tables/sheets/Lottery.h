#pragma once
// "Lottery": the lucky-spin prizes with their draw weights; row k holds ID k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Lottery(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                          \
  COL(int, Weight)                                      \
  COL(int, RewardType)                                  \
  COL(int, Num)                                         \
  COL(std::string, icon)

namespace Korvel {
KORVEL_SHEET_FAMILY(Lottery, "Lottery", KORVEL_COLUMNS_Lottery, tables::kNoRuns)
}  // namespace Korvel
