/*
 * Expands the load macro for QuestPhase, apart from the header's declaration.
 */
#include "game/tables/sheets/QuestPhase.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(QuestPhase)
}  // namespace Korvel
