/*
 * Declares the manager sheet from one column list that mixes presentation, such as prefab, sounds
 * and texts, with shop and combat numbers. The list is passed by name to the family macro, and as
 * a name without parentheses it is not expanded until it is given its two arguments.
 */
#pragma once
// "StoreManager": one row per manager (hero): its rooms, looks, sounds, type and base combat numbers; row k holds HeroID k + 1.
#include "game/tables/family/DeclareSheet.h"

// Every line but the last must end in a backslash, or the list is cut short there. A manager has
// room for two shops, in ShopID1 and ShopID2. The coefficients are float, while the base numbers
// and the hit, dodge, critical and block columns are int, so a division between two of those drops
// the fraction unless one side is cast.
#define KORVEL_COLUMNS_StoreManager(COL, COL_NO_GETTER_LIST) \
  COL(int, HeroID)                                           \
  COL(int, ShopID1)                                          \
  COL(int, ShopID2)                                          \
  COL(std::string, iconIndex)                                \
  COL(std::string, PrefabName)                               \
  COL(std::string, AttackSound)                              \
  COL(float, AtkVol)                                         \
  COL(std::string, SkillSound)                               \
  COL(float, SkillVol)                                       \
  COL(int, UnlockDia)                                        \
  COL(std::string, SpineName)                                \
  COL(IntArray, HeroName)                                    \
  COL(IntArray, Title)                                       \
  COL(IntArray, Desc)                                        \
  COL(IntArray, UnlockCond)                                  \
  COL(int, Rarity)                                           \
  COL(int, Class)                                            \
  COL(int, CombatType)                                       \
  COL(int, MaxRank)                                          \
  COL(int, RankUpLv)                                         \
  COL(float, ShopSkillPower)                                 \
  COL(float, ShopSkillVal)                                   \
  COL(float, SoldierAtkCoef)                                 \
  COL(float, SoldierHPCoef)                                  \
  COL(int, BasePower)                                        \
  COL(int, BaseHP)                                           \
  COL(int, BaseAtk)                                          \
  COL(int, BaseDef)                                          \
  COL(int, HitRate)                                          \
  COL(int, Dodge)                                            \
  COL(int, CritRate)                                         \
  COL(int, CritDmg)                                          \
  COL(int, BlockRate)                                        \
  COL(float, AttackCD)                                       \
  COL(float, AttackRange)

namespace Korvel {
// With one row per manager no runs are needed: HeroID 7 is row 6, so the order of the rows
// matters.
KORVEL_SHEET_FAMILY(StoreManager, "StoreManager", KORVEL_COLUMNS_StoreManager, tables::kNoRuns)
}  // namespace Korvel
