#pragma once
// "TechStor": the order of the skills on the technology screen; row k holds horizontal k + 1.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_TechStor(COL, COL_NO_GETTER_LIST) \
  COL(int, horizontal)                                   \
  COL(int, curSkillArr)

namespace Korvel {
KORVEL_SHEET_FAMILY(TechStor, "TechStor", KORVEL_COLUMNS_TechStor, tables::kNoRuns)
}  // namespace Korvel
