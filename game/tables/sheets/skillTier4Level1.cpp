/*
 * Expands the loading part of skillTier4Level1 in this source file.
 */
#include "game/tables/sheets/skillTier4Level1.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(skillTier4Level1)
}  // namespace Korvel
