/*
 * Expands the loading part of StoreBundle, outside the header that declares it.
 */
#include "game/tables/sheets/StoreBundle.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreBundle)
}  // namespace Korvel
