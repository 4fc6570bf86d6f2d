/*
 * Expands the loading part of StoreGold, the gold pack sheet.
 */
#include "game/tables/sheets/StoreGold.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreGold)
}  // namespace Korvel
