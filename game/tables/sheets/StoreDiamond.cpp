/*
 * Expands the loading part of StoreDiamond, the gem pack sheet.
 */
#include "game/tables/sheets/StoreDiamond.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreDiamond)
}  // namespace Korvel
