/*
 * Expands the loading part of TacticalDossier, the soldier catalogue sheet.
 */
#include "game/tables/sheets/TacticalDossier.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TacticalDossier)
}  // namespace Korvel
