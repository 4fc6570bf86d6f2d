/*
 * Expands the load macro for Quest, a sheet declared with runs.
 */
#include "game/tables/sheets/Quest.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Quest)
}  // namespace Korvel
