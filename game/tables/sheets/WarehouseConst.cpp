/*
 * Expands the loading part of WarehouseConst, a sheet of one row.
 */
#include "game/tables/sheets/WarehouseConst.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(WarehouseConst)
}  // namespace Korvel
