#pragma once
// "MusicFile": the sound list: row k is the sound of MusicEffType k, with its clip and volume.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_MusicFile(COL, COL_NO_GETTER_LIST) \
  COL(int, EventID)                                       \
  COL(std::string, EventNote)                             \
  COL(std::string, SoundFile)                             \
  COL(float, Volume)

namespace Korvel {
KORVEL_SHEET_FAMILY(MusicFile, "MusicFile", KORVEL_COLUMNS_MusicFile, tables::kNoRuns)
}  // namespace Korvel
