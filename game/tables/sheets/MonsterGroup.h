/*
 * Declares the combat line-up rows by passing one column list to the family macro. Row order
 * carries meaning here, since the boss row of a point follows its mobs.
 */
#pragma once
// "MonsterGroup": room-combat line-up of the nine combat points: mob rows and, last, the boss row of each point.
#include "game/tables/family/DeclareSheet.h"

// SkillNeedAtkNum, SkillAtkCob, skillTargetNum and mobssize also exist in the Monster sheet with
// the same types, but they are separate fields, so a change to one sheet's value does not reach
// the other. RoomXYZ is a plain int column here, not the sheet of that name.
#define KORVEL_COLUMNS_MonsterGroup(COL, COL_NO_GETTER_LIST) \
  COL(int, level)                                            \
  COL(int, id)                                               \
  COL(int, monsterId)                                        \
  COL(int, monsterPower)                                     \
  COL(int, monsterHit)                                       \
  COL(FloatArray, monsterprofit)                             \
  COL(float, SkillNeedAtkNum)                                \
  COL(float, SkillAtkCob)                                    \
  COL(int, skillTargetNum)                                   \
  COL(float, AtFrontCoe)                                     \
  COL(float, AtFrontBack)                                    \
  COL(int, monsterNum)                                       \
  COL(int, atkBossTime)                                      \
  COL(float, mobssize)                                       \
  COL(int, monsterDieGetGold)                                \
  COL(int, awardJewel)                                       \
  COL(float, awardGold)                                      \
  COL(int, awardExp)                                         \
  COL(int, RoomXYZ)

namespace Korvel {
KORVEL_SHEET_FAMILY(MonsterGroup, "MonsterGroup", KORVEL_COLUMNS_MonsterGroup, tables::kNoRuns)
}  // namespace Korvel
