#pragma once
// "ShowHandymanUI": one row per craftsman house level: the collection rate the screens show; read by position.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_ShowHandymanUI(COL, COL_NO_GETTER_LIST) \
  COL(int, lv)                                                 \
  COL(float, value)

namespace Korvel {
KORVEL_SHEET_FAMILY(ShowHandymanUI, "ShowHandymanUI", KORVEL_COLUMNS_ShowHandymanUI, tables::kNoRuns)
}  // namespace Korvel
