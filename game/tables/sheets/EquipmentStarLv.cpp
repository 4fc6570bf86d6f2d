/*
 * Expands the load macro for the EquipmentStarLv sheet family.
 */
#include "game/tables/sheets/EquipmentStarLv.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(EquipmentStarLv)
}  // namespace Korvel
