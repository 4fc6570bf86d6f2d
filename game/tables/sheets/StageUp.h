/*
 * Declares the room stage rows through one column list and marks the sheet as having runs, since a
 * room's rows are meant to be read as a group.
 */
#pragma once
// "StageUp": per room a run of ten stage rows, one per ten room levels: level-up gains, advancement price and forging numbers.
#include "game/tables/family/DeclareSheet.h"

// PowerGainUpgrade is a float but PowerGainAdvance an int, so a total kept in an int drops the
// fraction: 1.5 + 2 would be stored as 3. UpgradeExpense, AdvancementCost and both income columns
// are BigInt, unlike the int CurrentMaterialCost.
#define KORVEL_COLUMNS_StageUp(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                          \
  COL(std::string, StoreName)                           \
  COL(int, ItemStage)                                   \
  COL(IntArray, ShopStageID)                            \
  COL(IntArray, StageDesc)                              \
  COL(std::string, StageIcon)                           \
  COL(float, CraftingSuccessRate)                       \
  COL(IntArray, CraftingFailGroup)                      \
  COL(int, CurrentMaterialCost)                         \
  COL(BigInt, UpgradeExpense)                       \
  COL(int, PromotionValueReq)                           \
  COL(BigInt, AdvancementCost)                      \
  COL(float, PowerGainUpgrade)                          \
  COL(int, PowerGainAdvance)                            \
  COL(FloatArray, AttributeType)                        \
  COL(BigInt, IncomeUpgrade)                        \
  COL(BigInt, IncomeAdvance)                        \
  COL(int, AddWarehouseCapacity)

namespace Korvel {
KORVEL_SHEET_FAMILY(StageUp, "StageUp", KORVEL_COLUMNS_StageUp, tables::kWithRuns)
}  // namespace Korvel
