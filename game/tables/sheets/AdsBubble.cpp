/*
 * Expands the load macro for the AdsBubble sheet family.
 */
#include "game/tables/sheets/AdsBubble.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(AdsBubble)
}  // namespace Korvel
