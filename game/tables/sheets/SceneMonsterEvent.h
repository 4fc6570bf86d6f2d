/*
 * Declares the difficulty-step rows through one column list; the sheet has no id column and starts
 * with the building value instead.
 */
#pragma once
// "SceneMonsterEvent": scene-monster difficulty steps by building value.
#include "game/tables/family/DeclareSheet.h"

// InitialRefreshProb and ProbIncreases are ints, so turning one into a fraction needs a float
// operand: 25 / 100 in int arithmetic gives 0, 25 / 100.0f gives 0.25.
#define KORVEL_COLUMNS_SceneMonsterEvent(COL, COL_NO_GETTER_LIST) \
  COL(int, buildValue)                                            \
  COL(int, monsterId)                                             \
  COL(float, DifficultyCoeffi)                                    \
  COL(int, buildingValueLimit)                                    \
  COL(int, InitialRefreshProb)                                    \
  COL(int, ProbIncreases)                                         \
  COL(int, RefreshCD)                                             \
  COL(int, MaxMonsterNum)                                         \
  COL(IntArray, RewardType)                                       \
  COL(IntArray, RewardNum)                                        \
  COL(int, MaxPower)

namespace Korvel {
KORVEL_SHEET_FAMILY(SceneMonsterEvent, "SceneMonsterEvent", KORVEL_COLUMNS_SceneMonsterEvent, tables::kNoRuns)
}  // namespace Korvel
