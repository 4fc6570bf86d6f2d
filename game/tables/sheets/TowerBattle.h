/*
 * Declares a sheet whose rows each describe one battle with its boss, monsters and rewards,
 * without runs.
 */
#pragma once
// "TowerBattle": carried by the game; no code reads it.
#include "game/tables/family/DeclareSheet.h"

// The two rewards are not symmetrical: RewardNum1 is a float, while the second amount is an int
// and is spelled Reward2Num. Code that builds the names from a pattern, or treats both amounts as
// one type, won't fit. Names are case-sensitive, as in BossBOX and BossBOXnum.
#define KORVEL_COLUMNS_TowerBattle(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                              \
  COL(int, Power)                                           \
  COL(int, BossID)                                          \
  COL(int, BossCombat)                                      \
  COL(int, MonsterID)                                       \
  COL(int, MonsterCombat)                                   \
  COL(int, MonsterNum)                                      \
  COL(int, RewardID1)                                       \
  COL(int, RewardClass1)                                    \
  COL(float, RewardNum1)                                    \
  COL(int, RewardID2)                                       \
  COL(int, RewardClass2)                                    \
  COL(int, Reward2Num)                                      \
  COL(int, BossBOX)                                         \
  COL(int, BossBOXnum)

namespace Korvel {
KORVEL_SHEET_FAMILY(TowerBattle, "TowerBattle", KORVEL_COLUMNS_TowerBattle, tables::kNoRuns)
}  // namespace Korvel
