/*
 * Expands the loading part of TowerAiWeightFloor, a sheet of two columns.
 */
#include "game/tables/sheets/TowerAiWeightFloor.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerAiWeightFloor)
}  // namespace Korvel
