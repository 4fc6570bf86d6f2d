/*
 * Expands the load macro for QuestType; the header holds its columns.
 */
#include "game/tables/sheets/QuestType.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(QuestType)
}  // namespace Korvel
