#pragma once
// "StoreManagerSkillUpInfo": per manager a run of three slots: effect value, cooldown and combat power at each skill level.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagerSkillUpInfo(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                                          \
  COL(int, skillId)                                                     \
  COL(IntArray, SkillRate)                                              \
  COL(FloatArray, SkillCooldown)                                        \
  COL(IntArray, SkillPowerAdd)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagerSkillUpInfo, "StoreManagerSkillUpInfo", KORVEL_COLUMNS_StoreManagerSkillUpInfo, tables::kWithRuns)
}  // namespace Korvel
