/*
 * Declares the skillTier4Level1 sheet by handing a column list and the sheet's text name to the
 * shared family macro. The list is itself a macro over two column macros, so whoever expands it
 * decides what each type and name pair becomes.
 */
#pragma once
// "skillTier4Level1": per room a run of four room skills, first tier, with the upgrade cost.
#include "game/tables/family/DeclareSheet.h"

// COL_NO_GETTER_LIST is accepted but not applied here: the three IntArray columns go through plain
// COL.
#define KORVEL_COLUMNS_skillTier4Level1(COL, COL_NO_GETTER_LIST) \
  COL(int, roomId)                                               \
  COL(std::string, RoomName)                                     \
  COL(int, SkillIndex)                                           \
  COL(IntArray, SkillName)                                       \
  COL(IntArray, SkillDesc)                                       \
  COL(IntArray, DamageDesc)                                      \
  COL(std::string, Icon)                                         \
  COL(int, SuccessRate)                                          \
  COL(int, SellingPrice)                                         \
  COL(int, SkillTypeID)                                          \
  COL(int, Probability)                                          \
  COL(float, EffectCoefficient)                                  \
  COL(int, UpgradeCost)                                          \
  COL(int, UnlockCost)

namespace Korvel {
// The list's name is passed without arguments, so it expands only where it is applied.
KORVEL_SHEET_FAMILY(skillTier4Level1, "skillTier4Level1", KORVEL_COLUMNS_skillTier4Level1, tables::kWithRuns)
}  // namespace Korvel
