/*
 * Expands the load macro for ResMoney, apart from the header's declaration.
 */
#include "game/tables/sheets/ResMoney.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(ResMoney)
}  // namespace Korvel
