/*
 * Declares a sheet used as a set of named constants: each column is one setting, and the rows are
 * not a list to search.
 */
#pragma once
// "StoreConfig": the store's constants; only row 0 is read.
#include "game/tables/family/DeclareSheet.h"

// The two daily items of the monthly pass are spread over numbered columns, so ID1 goes with
// Amount1 and ID2 with Amount2. A third item would need a new pair of columns, not a new row.
#define KORVEL_COLUMNS_StoreConfig(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                              \
  COL(int, BronzeKeyGemCost)                                \
  COL(int, SilverKeyGemCost)                                \
  COL(int, GoldKeyGemCost)                                  \
  COL(int, TenGoldKeyGemCost)                               \
  COL(int, BronzeChestFreeCooldown)                         \
  COL(int, BronzeAdClaimLimit)                              \
  COL(int, SilverAdClaimLimit)                              \
  COL(int, VipDailyGemReward)                               \
  COL(int, NoAdsDiscount)                                   \
  COL(int, MonthlyPassDiscount)                             \
  COL(int, MonthlyPassInstantGem)                           \
  COL(int, MonthlyPassDailyItemID1)                         \
  COL(int, MonthlyPassDailyItemAmount1)                     \
  COL(int, MonthlyPassDailyItemID2)                         \
  COL(int, MonthlyPassDailyItemAmount2)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreConfig, "StoreConfig", KORVEL_COLUMNS_StoreConfig, tables::kNoRuns)
}  // namespace Korvel
