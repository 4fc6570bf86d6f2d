/*
 * Expands the loading part of TowerOfflineReward, declared in its own header.
 */
#include "game/tables/sheets/TowerOfflineReward.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerOfflineReward)
}  // namespace Korvel
