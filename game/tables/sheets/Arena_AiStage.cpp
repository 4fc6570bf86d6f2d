/*
 * Expands the load macro for the Arena_AiStage sheet family.
 */
#include "game/tables/sheets/Arena_AiStage.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Arena_AiStage)
}  // namespace Korvel
