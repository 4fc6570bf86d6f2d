/*
 * Expands the loading part of StoreConfig, the sheet of store constants.
 */
#include "game/tables/sheets/StoreConfig.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreConfig)
}  // namespace Korvel
