/*
 * Expands the load macro for the BGMusic sheet family.
 */
#include "game/tables/sheets/BGMusic.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(BGMusic)
}  // namespace Korvel
