/*
 * Expands the loading part of the StoreAPI sheet family its header declares.
 */
#include "game/tables/sheets/StoreAPI.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreAPI)
}  // namespace Korvel
