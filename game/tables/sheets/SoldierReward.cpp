/*
 * Expands the load macro for SoldierReward, apart from the header's declaration.
 */
#include "game/tables/sheets/SoldierReward.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SoldierReward)
}  // namespace Korvel
