/*
 * Expands the loading part of SubRoomXYZ, declared with runs in its header.
 */
#include "game/tables/sheets/SubRoomXYZ.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(SubRoomXYZ)
}  // namespace Korvel
