/*
 * Defines the columns of the room artifacts and builds their row type and getter from them.
 */
#pragma once
// "Artifact": one artifact per shop room.
#include "game/tables/family/DeclareSheet.h"

// The leading column is roomId, not an artifact id. name and desc hold integers, while icon is a
// string.
#define KORVEL_COLUMNS_Artifact(COL, COL_NO_GETTER_LIST) \
  COL(int, roomId)                                       \
  COL(int, SkillLv)                                      \
  COL(IntArray, name)                                    \
  COL(IntArray, desc)                                    \
  COL(std::string, icon)                                 \
  COL(int, UpCostGems)                                   \
  COL(int, SuccessRate)                                  \
  COL(int, SellingPrice)

namespace Korvel {
KORVEL_SHEET_FAMILY(Artifact, "Artifact", KORVEL_COLUMNS_Artifact, tables::kNoRuns)
}  // namespace Korvel
