/*
 * Expands the load macro for MonsterGroup, using the header's column declaration.
 */
#include "game/tables/sheets/MonsterGroup.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(MonsterGroup)
}  // namespace Korvel
