/*
 * Expands the load macro for EvaluateTXT here, where LoadedTable.h is included.
 */
#include "game/tables/sheets/EvaluateTXT.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(EvaluateTXT)
}  // namespace Korvel
