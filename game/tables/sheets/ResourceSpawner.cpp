/*
 * Expands the load macro for ResourceSpawner, a sheet declared with runs.
 */
#include "game/tables/sheets/ResourceSpawner.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(ResourceSpawner)
}  // namespace Korvel
