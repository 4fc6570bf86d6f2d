/*
 * Expands the load macro for the Arena_Rewards sheet family.
 */
#include "game/tables/sheets/Arena_Rewards.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Arena_Rewards)
}  // namespace Korvel
