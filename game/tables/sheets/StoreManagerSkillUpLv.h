#pragma once
// "StoreManagerSkillUpLv": per manager a run of three slots: skill books of each skill level-up.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagerSkillUpLv(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                                        \
  COL(int, skillId)                                                   \
  COL(IntArray, UpNeedSkill)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagerSkillUpLv, "StoreManagerSkillUpLv", KORVEL_COLUMNS_StoreManagerSkillUpLv, tables::kWithRuns)
}  // namespace Korvel
