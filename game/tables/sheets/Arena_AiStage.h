/*
 * Defines the columns of the arena stages and builds their row type and getter from that one list.
 */
#pragma once
// "Arena_AiStage": arena stages by score: robot generation, update and score-change parameters.
#include "game/tables/family/DeclareSheet.h"

// Names that look paired differ in type: RefreshByCoef and RefreshByPowerCoef are single floats,
// while RefreshByFloat and RefreshByPowerFloat are arrays. Index the arrays only after checking
// their size, since the list fixes no length.
#define KORVEL_COLUMNS_Arena_AiStage(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                \
  COL(IntArray, RobotRank)                                    \
  COL(int, Weight)                                            \
  COL(FloatArray, PowerRateAi)                                \
  COL(float, RefreshByCoef)                                   \
  COL(FloatArray, RefreshByFloat)                             \
  COL(float, RefreshByPowerCoef)                              \
  COL(FloatArray, RefreshByPowerFloat)                        \
  COL(int, SuccessUp)                                         \
  COL(int, FailLoss)                                          \
  COL(float, FightCoef)

namespace Korvel {
KORVEL_SHEET_FAMILY(Arena_AiStage, "Arena_AiStage", KORVEL_COLUMNS_Arena_AiStage, tables::kNoRuns)
}  // namespace Korvel
