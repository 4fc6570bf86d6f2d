#pragma once
// "BGMusic": background music per chapter, keyed by EventID.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_BGMusic(COL, COL_NO_GETTER_LIST) \
  COL(int, EventID)                                     \
  COL(std::string, EventNote)                           \
  COL(std::string, SoundFile)                           \
  COL(float, Volume)

namespace Korvel {
KORVEL_SHEET_FAMILY(BGMusic, "BGMusic", KORVEL_COLUMNS_BGMusic, tables::kNoRuns)
}  // namespace Korvel
