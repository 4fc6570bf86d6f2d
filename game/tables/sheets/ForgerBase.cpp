/*
 * Expands the load macro for ForgerBase, using the header's column declaration.
 */
#include "game/tables/sheets/ForgerBase.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(ForgerBase)
}  // namespace Korvel
