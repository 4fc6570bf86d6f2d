/*
 * Expands the loading part of StoreManager, the one-row-per-manager sheet.
 */
#include "game/tables/sheets/StoreManager.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManager)
}  // namespace Korvel
