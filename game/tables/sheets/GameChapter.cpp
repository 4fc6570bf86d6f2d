/*
 * Expands the load macro for GameChapter, apart from the header's declaration.
 */
#include "game/tables/sheets/GameChapter.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(GameChapter)
}  // namespace Korvel
