/*
 * Expands the loading part of StoreManagerUpExp, the manager level sheet.
 */
#include "game/tables/sheets/StoreManagerUpExp.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerUpExp)
}  // namespace Korvel
