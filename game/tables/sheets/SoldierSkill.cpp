/*
 * Expands the load macro for SoldierSkill; the header holds its columns.
 */
#include "game/tables/sheets/SoldierSkill.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SoldierSkill)
}  // namespace Korvel
