#pragma once
// "SoldierReward": one row of soldier-collection milestones and their rewards.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_SoldierReward(COL, COL_NO_GETTER_LIST) \
  COL(IntArray, SoldierCount)                                 \
  COL(IntArray, RewardType)                                   \
  COL(IntArray, RewardNum)

namespace Korvel {
KORVEL_SHEET_FAMILY(SoldierReward, "SoldierReward", KORVEL_COLUMNS_SoldierReward, tables::kNoRuns)
}  // namespace Korvel
