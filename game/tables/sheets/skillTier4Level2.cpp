/*
 * Expands the family's loading macro for the skillTier4Level2 sheet.
 */
#include "game/tables/sheets/skillTier4Level2.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(skillTier4Level2)
}  // namespace Korvel
