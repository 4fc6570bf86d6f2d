/*
 * Expands the loading part of StoreExp, the experience pack sheet.
 */
#include "game/tables/sheets/StoreExp.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreExp)
}  // namespace Korvel
