/*
 * Expands the load macro for Passport; the header holds its columns.
 */
#include "game/tables/sheets/Passport.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Passport)
}  // namespace Korvel
