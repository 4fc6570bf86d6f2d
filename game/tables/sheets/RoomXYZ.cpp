/*
 * Expands the load macro for RoomXYZ; the header holds its columns.
 */
#include "game/tables/sheets/RoomXYZ.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(RoomXYZ)
}  // namespace Korvel
