#pragma once
// "RandomRobotName": the two halves of arena robot names.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_RandomRobotName(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                  \
  COL(IntArray, Name1)                                          \
  COL(IntArray, Name2)

namespace Korvel {
KORVEL_SHEET_FAMILY(RandomRobotName, "RandomRobotName", KORVEL_COLUMNS_RandomRobotName, tables::kNoRuns)
}  // namespace Korvel
