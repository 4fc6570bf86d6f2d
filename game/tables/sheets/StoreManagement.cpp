/*
 * Expands the loading part of StoreManagement, declared in its own header.
 */
#include "game/tables/sheets/StoreManagement.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagement)
}  // namespace Korvel
