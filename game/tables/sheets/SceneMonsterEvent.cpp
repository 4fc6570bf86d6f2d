/*
 * Expands the load macro for SceneMonsterEvent, using the header's column declaration.
 */
#include "game/tables/sheets/SceneMonsterEvent.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SceneMonsterEvent)
}  // namespace Korvel
