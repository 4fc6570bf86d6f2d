/*
 * Expands the load macro for RandomRobotName, using the header's column declaration.
 */
#include "game/tables/sheets/RandomRobotName.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(RandomRobotName)
}  // namespace Korvel
