#pragma once
// "StoreManagerRecruitment": one row per recruitment box with the rarity weights of its draw (the name ends in a zero-width non-joiner).
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagerRecruitment(COL, COL_NO_GETTER_LIST) \
  COL(int, StaffID)                                                     \
  COL(std::string, StaffNote)                                           \
  COL(IntArray, ColorCode)                                              \
  COL(IntArray, ColorProb)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagerRecruitment, "StoreManagerRecruitment\u200C", KORVEL_COLUMNS_StoreManagerRecruitment, tables::kNoRuns)
}  // namespace Korvel
