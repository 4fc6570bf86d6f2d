/*
 * Expands the load macro for StageUp, a sheet declared with runs.
 */
#include "game/tables/sheets/StageUp.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StageUp)
}  // namespace Korvel
