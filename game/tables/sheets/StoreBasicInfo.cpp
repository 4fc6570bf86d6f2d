/*
 * Expands the loading part of StoreBasicInfo in this one source file.
 */
#include "game/tables/sheets/StoreBasicInfo.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreBasicInfo)
}  // namespace Korvel
