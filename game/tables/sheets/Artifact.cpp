/*
 * Expands the load macro for the Artifact sheet family.
 */
#include "game/tables/sheets/Artifact.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(Artifact)
}  // namespace Korvel
