/*
 * Expands the loading part of StoreManagerLevel, a sheet with runs.
 */
#include "game/tables/sheets/StoreManagerLevel.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerLevel)
}  // namespace Korvel
