/*
 * Expands the load macro for ShowHandymanUI, apart from the header's declaration.
 */
#include "game/tables/sheets/ShowHandymanUI.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(ShowHandymanUI)
}  // namespace Korvel
