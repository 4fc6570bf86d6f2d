/*
 * Expands the load macro for MusicFile, apart from the header's declaration.
 */
#include "game/tables/sheets/MusicFile.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(MusicFile)
}  // namespace Korvel
