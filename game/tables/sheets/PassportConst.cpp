/*
 * Expands the load macro for PassportConst, using the header's column declaration.
 */
#include "game/tables/sheets/PassportConst.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(PassportConst)
}  // namespace Korvel
