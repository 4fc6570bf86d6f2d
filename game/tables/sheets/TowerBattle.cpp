/*
 * Expands the loading part of TowerBattle, declared in its own header.
 */
#include "game/tables/sheets/TowerBattle.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerBattle)
}  // namespace Korvel
