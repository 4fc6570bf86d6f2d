/*
 * Expands the loading part of StoreManagerSkillUpInfo, the per-level skill values.
 */
#include "game/tables/sheets/StoreManagerSkillUpInfo.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerSkillUpInfo)
}  // namespace Korvel
