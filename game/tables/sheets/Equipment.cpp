/*
 * Expands the load macro for the Equipment sheet family.
 */
#include "game/tables/sheets/Equipment.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Equipment)
}  // namespace Korvel
