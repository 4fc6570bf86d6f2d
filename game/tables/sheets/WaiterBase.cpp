/*
 * Expands the loading part of WaiterBase, grouped in runs per room.
 */
#include "game/tables/sheets/WaiterBase.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(WaiterBase)
}  // namespace Korvel
