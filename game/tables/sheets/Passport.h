#pragma once
// "Passport": the levels of the building-value pass with their free and premium rewards; row k is level k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Passport(COL, COL_NO_GETTER_LIST) \
  COL(int, PassLv)                                       \
  COL(int, OrdRewardID)                                  \
  COL(int, OrdRewardNum)                                 \
  COL(int, PremRewardID)                                 \
  COL(int, PremRewardNum)                                \
  COL(int, NeedVal)                                      \
  COL(int, NeedDia)

namespace Korvel {
KORVEL_SHEET_FAMILY(Passport, "Passport", KORVEL_COLUMNS_Passport, tables::kNoRuns)
}  // namespace Korvel
