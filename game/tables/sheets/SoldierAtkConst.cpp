/*
 * Expands the load macro for SoldierAtkConst; the header holds its columns.
 */
#include "game/tables/sheets/SoldierAtkConst.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SoldierAtkConst)
}  // namespace Korvel
