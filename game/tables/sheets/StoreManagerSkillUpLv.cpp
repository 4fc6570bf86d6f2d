/*
 * Expands the loading part of StoreManagerSkillUpLv, the skill book sheet.
 */
#include "game/tables/sheets/StoreManagerSkillUpLv.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerSkillUpLv)
}  // namespace Korvel
