/*
 * Expands the load macro for the EquipmentLevelup sheet family.
 */
#include "game/tables/sheets/EquipmentLevelup.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(EquipmentLevelup)
}  // namespace Korvel
