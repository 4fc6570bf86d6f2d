/*
 * Expands the loading part of TowerAiRandomCap, declared in its own header.
 */
#include "game/tables/sheets/TowerAiRandomCap.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerAiRandomCap)
}  // namespace Korvel
