/*
 * Declares the group rows through one column list and marks the sheet as having runs.
 */
#pragma once
// "SceneMonsterGroup": scene-monster groups: boss kind, icon, bonus and mobs.
#include "game/tables/family/DeclareSheet.h"

// monsterID and MonsterID are two different columns that differ only in the case of the first
// letter, so check which one a caller means before editing either.
#define KORVEL_COLUMNS_SceneMonsterGroup(COL, COL_NO_GETTER_LIST) \
  COL(int, monsgerGroupID)                                        \
  COL(int, monsterID)                                             \
  COL(std::string, bz)                                            \
  COL(std::string, icon)                                          \
  COL(int, RewrtBuffID)                                           \
  COL(IntArray, RewrtBuffProb)                                    \
  COL(int, MonsterID)                                             \
  COL(float, MonsterCombat)                                       \
  COL(int, MonsterNum)

namespace Korvel {
KORVEL_SHEET_FAMILY(SceneMonsterGroup, "SceneMonsterGroup", KORVEL_COLUMNS_SceneMonsterGroup, tables::kWithRuns)
}  // namespace Korvel
