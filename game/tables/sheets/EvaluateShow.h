#pragma once
// "EvaluateShow": one row per bubble type: chance, cooldown and the review-text run it draws from.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_EvaluateShow(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                               \
  COL(int, Weight)                                           \
  COL(int, des)                                              \
  COL(int, YESorNO)                                          \
  COL(float, CooldownTxt)                                    \
  COL(float, CooldownEmoji)

namespace Korvel {
KORVEL_SHEET_FAMILY(EvaluateShow, "EvaluateShow", KORVEL_COLUMNS_EvaluateShow, tables::kNoRuns)
}  // namespace Korvel
