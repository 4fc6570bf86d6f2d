/*
 * Expands the load macro for LanguageConfig, apart from the header's declaration.
 */
#include "game/tables/sheets/LanguageConfig.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(LanguageConfig)
}  // namespace Korvel
