#pragma once
// "TowerAiCapRule": carried by the game; no code reads it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TowerAiCapRule(COL, COL_NO_GETTER_LIST) \
  COL(int, PlayerInFloor)                                      \
  COL(IntArray, AiFloor)                                       \
  COL(IntArray, ExtraAddAi)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerAiCapRule, "TowerAiCapRule", KORVEL_COLUMNS_TowerAiCapRule, tables::kNoRuns)
}  // namespace Korvel
