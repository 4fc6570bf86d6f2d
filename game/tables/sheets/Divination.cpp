/*
 * Expands the load macro for the Divination sheet family.
 */
#include "game/tables/sheets/Divination.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Divination)
}  // namespace Korvel
