/*
 * Expands the load macro for SceneMonsterGroup, a sheet declared with runs.
 */
#include "game/tables/sheets/SceneMonsterGroup.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SceneMonsterGroup)
}  // namespace Korvel
