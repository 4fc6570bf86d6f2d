/*
 * Expands the loading part of TechBuilding, the technology-point building's levels.
 */
#include "game/tables/sheets/TechBuilding.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TechBuilding)
}  // namespace Korvel
