/*
 * Expands the loading part of adEvent2, the fight-power event's sheet.
 */
#include "game/tables/sheets/adEvent2.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(adEvent2)
}  // namespace Korvel
