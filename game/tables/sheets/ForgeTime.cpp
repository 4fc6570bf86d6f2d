/*
 * Expands the load macro for ForgeTime; its header only declares the sheet.
 */
#include "game/tables/sheets/ForgeTime.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(ForgeTime)
}  // namespace Korvel
