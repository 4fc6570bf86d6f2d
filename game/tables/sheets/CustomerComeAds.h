#pragma once
// "CustomerComeAds": the four customer speed-up offers, offer N at index N - 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_CustomerComeAds(COL, COL_NO_GETTER_LIST) \
  COL(int, AdsButton)                                           \
  COL(int, Time)                                                \
  COL(int, ComeEffect)                                          \
  COL(int, Type)                                                \
  COL(float, IncomeUP)

namespace Korvel {
KORVEL_SHEET_FAMILY(CustomerComeAds, "CustomerComeAds", KORVEL_COLUMNS_CustomerComeAds, tables::kNoRuns)
}  // namespace Korvel
