/*
 * Expands the load macro for the Arena_HeroBattle sheet family.
 */
#include "game/tables/sheets/Arena_HeroBattle.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Arena_HeroBattle)
}  // namespace Korvel
