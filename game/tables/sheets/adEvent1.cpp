/*
 * Expands the loading part of adEvent1, the building-value event's sheet.
 */
#include "game/tables/sheets/adEvent1.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(adEvent1)
}  // namespace Korvel
