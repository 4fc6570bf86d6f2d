/*
 * Expands the loading part of TowerAiCapRule, declared in its own header.
 */
#include "game/tables/sheets/TowerAiCapRule.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(TowerAiCapRule)
}  // namespace Korvel
