/*
 * Expands the loading part by plain identifier; the header's string holds the extra character.
 */
#include "game/tables/sheets/StoreManagerRecruitment.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(StoreManagerRecruitment)
}  // namespace Korvel
