/*
 * Expands the loading part of StoreManagerSkill, grouped in runs per manager.
 */
#include "game/tables/sheets/StoreManagerSkill.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerSkill)
}  // namespace Korvel
