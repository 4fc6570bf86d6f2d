/*
 * Expands the load macro for the EvaluateShow sheet family.
 */
#include "game/tables/sheets/EvaluateShow.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(EvaluateShow)
}  // namespace Korvel
