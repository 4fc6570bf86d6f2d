/*
 * Declares the skill rows through one column list passed to the family macro.
 */
#pragma once
// "SoldierSkill": icons of the rooms' active skills.
#include "game/tables/family/DeclareSheet.h"

// SkillName and SkillDesc are int lists, not text; only SkillNote and Icon are strings.
#define KORVEL_COLUMNS_SoldierSkill(COL, COL_NO_GETTER_LIST) \
  COL(int, SkillID)                                          \
  COL(std::string, SkillNote)                                \
  COL(IntArray, SkillName)                                   \
  COL(IntArray, SkillDesc)                                   \
  COL(std::string, Icon)

namespace Korvel {
KORVEL_SHEET_FAMILY(SoldierSkill, "SoldierSkill", KORVEL_COLUMNS_SoldierSkill, tables::kNoRuns)
}  // namespace Korvel
