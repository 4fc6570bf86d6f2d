#pragma once
// "QuestPhase": quest phases with their chest; row k is phase k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_QuestPhase(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(int, boxLv)                                          \
  COL(IntArray, RewardType)                                \
  COL(IntArray, RewardNum)                                 \
  COL(IntArray, HeroShred)                                 \
  COL(IntArray, Heroshred)

namespace Korvel {
KORVEL_SHEET_FAMILY(QuestPhase, "QuestPhase", KORVEL_COLUMNS_QuestPhase, tables::kNoRuns)
}  // namespace Korvel
