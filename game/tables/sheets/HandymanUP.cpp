/*
 * Expands the load macro for HandymanUP, a sheet declared with runs.
 */
#include "game/tables/sheets/HandymanUP.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(HandymanUP)
}  // namespace Korvel
