/*
 * Expands the loading part of TechUI, the technology skill sheet.
 */
#include "game/tables/sheets/TechUI.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TechUI)
}  // namespace Korvel
