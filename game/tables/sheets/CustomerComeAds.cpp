/*
 * Expands the load macro for the CustomerComeAds sheet family.
 */
#include "game/tables/sheets/CustomerComeAds.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(CustomerComeAds)
}  // namespace Korvel
