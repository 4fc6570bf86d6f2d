/*
 * Expands the loading part of TowerAiRandomLv, declared in its own header.
 */
#include "game/tables/sheets/TowerAiRandomLv.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerAiRandomLv)
}  // namespace Korvel
