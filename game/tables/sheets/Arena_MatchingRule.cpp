/*
 * Expands the load macro for the Arena_MatchingRule sheet family.
 */
#include "game/tables/sheets/Arena_MatchingRule.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Arena_MatchingRule)
}  // namespace Korvel
