/*
 * Declares the monster-kind rows through a single column list, from which the family macro makes
 * the sheet's types. The same list gives each value its field name and its type, so both are
 * changed in one place.
 */
#pragma once
// "Monster": the monster kinds: model, name, sounds, shadow and hero-battle factors.
#include "game/tables/family/DeclareSheet.h"

// The FloatArray columns state no length, so code that indexes into a position, rotation, offset
// or scale depends on the sheet cell holding enough numbers. SkillNeedAtkNum is a float although
// skillTargetNum is an int, so mind the conversion when comparing it with a counter.
#define KORVEL_COLUMNS_Monster(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                          \
  COL(std::string, prefab)                              \
  COL(std::string, bz)                                  \
  COL(IntArray, name)                                   \
  COL(std::string, MonsterIcon)                         \
  COL(std::string, atkSoundEffect)                      \
  COL(float, AtkVolume)                                 \
  COL(std::string, skillSoundEffect)                    \
  COL(float, SkillVolume)                               \
  COL(float, TowerMonsterScale)                         \
  COL(FloatArray, TowerMonsterPos)                      \
  COL(FloatArray, TowerMonsterRotate)                   \
  COL(FloatArray, Offset)                               \
  COL(FloatArray, Scale)                                \
  COL(float, atkCoe)                                    \
  COL(float, atkRange)                                  \
  COL(float, NormalAtkCD)                               \
  COL(float, SkillNeedAtkNum)                           \
  COL(float, SkillAtkCob)                               \
  COL(int, skillTargetNum)                              \
  COL(float, Bosssize)                                  \
  COL(float, mobssize)                                  \
  COL(float, SkillRange)

namespace Korvel {
KORVEL_SHEET_FAMILY(Monster, "Monster", KORVEL_COLUMNS_Monster, tables::kNoRuns)
}  // namespace Korvel
