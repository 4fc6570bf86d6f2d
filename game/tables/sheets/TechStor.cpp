/*
 * Expands the loading part of TechStor, the technology screen's skill order.
 */
#include "game/tables/sheets/TechStor.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TechStor)
}  // namespace Korvel
