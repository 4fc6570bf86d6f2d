/*
 * Expands the load macro for Lottery; the header holds its columns.
 */
#include "game/tables/sheets/Lottery.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Lottery)
}  // namespace Korvel
