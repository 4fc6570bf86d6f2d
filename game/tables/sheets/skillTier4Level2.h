/*
 * Declares the skillTier4Level2 sheet from one column list, which the family macro receives by
 * name together with the sheet's text name.
 */
#pragma once
// "skillTier4Level2": per room a run of four room skills, second tier.
#include "game/tables/family/DeclareSheet.h"

// The three IntArray columns go through COL_NO_GETTER_LIST, unlike in skillTier4Level1, and the
// list ends at EffectCoefficient, without the two cost columns.
#define KORVEL_COLUMNS_skillTier4Level2(COL, COL_NO_GETTER_LIST) \
  COL(int, roomId)                                               \
  COL(std::string, RoomName)                                     \
  COL(int, SkillIndex)                                           \
  COL_NO_GETTER_LIST(IntArray, SkillName)                        \
  COL_NO_GETTER_LIST(IntArray, SkillDesc)                        \
  COL_NO_GETTER_LIST(IntArray, DamageDesc)                       \
  COL(std::string, Icon)                                         \
  COL(int, SuccessRate)                                          \
  COL(int, SellingPrice)                                         \
  COL(int, SkillTypeID)                                          \
  COL(int, Probability)                                          \
  COL(float, EffectCoefficient)

namespace Korvel {
// The second argument is the sheet name as text; the first is a bare token.
KORVEL_SHEET_FAMILY(skillTier4Level2, "skillTier4Level2", KORVEL_COLUMNS_skillTier4Level2, tables::kWithRuns)
}  // namespace Korvel
