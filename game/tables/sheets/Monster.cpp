/*
 * Expands the load macro for Monster, apart from the header's declaration.
 */
#include "game/tables/sheets/Monster.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Monster)
}  // namespace Korvel
