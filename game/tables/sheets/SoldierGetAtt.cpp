/*
 * Expands the load macro for SoldierGetAtt, using the header's column declaration.
 */
#include "game/tables/sheets/SoldierGetAtt.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SoldierGetAtt)
}  // namespace Korvel
