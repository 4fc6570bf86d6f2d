/*
 * Expands the load macro for the CustomerCome sheet family.
 */
#include "game/tables/sheets/CustomerCome.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(CustomerCome)
}  // namespace Korvel
