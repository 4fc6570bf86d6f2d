/*
 * Expands the load macro for GameGuide, with LoadedTable.h included only here.
 */
#include "game/tables/sheets/GameGuide.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(GameGuide)
}  // namespace Korvel
