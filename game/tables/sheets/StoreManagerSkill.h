#pragma once
// "StoreManagerSkill": per manager a run of three skill slots: name, description, icon and the active skill's reach and effect.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreManagerSkill(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                                    \
  COL(int, SkillID)                                               \
  COL(IntArray, SkillName)                                        \
  COL(IntArray, Description)                                      \
  COL(std::string, Icon)                                          \
  COL(float, Range)                                               \
  COL(int, TargetNum)                                             \
  COL(FloatArray, Effect)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreManagerSkill, "StoreManagerSkill", KORVEL_COLUMNS_StoreManagerSkill, tables::kWithRuns)
}  // namespace Korvel
