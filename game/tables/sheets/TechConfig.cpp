/*
 * Expands the loading part of TechConfig, which has runs per skill.
 */
#include "game/tables/sheets/TechConfig.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TechConfig)
}  // namespace Korvel
