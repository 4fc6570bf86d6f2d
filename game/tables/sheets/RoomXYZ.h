/*
 * Declares the room rows through one column list passed to the family macro.
 */
#pragma once
// "RoomXYZ": room coordinates; no code of the game loads it.
#include "game/tables/family/DeclareSheet.h"

// Only roomX, roomY and roomZ are float coordinates; boosXYZ and monsterXYZ hold one int each, and
// the soloer columns hold int lists.
#define KORVEL_COLUMNS_RoomXYZ(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                          \
  COL(float, roomX)                                     \
  COL(float, roomY)                                     \
  COL(float, roomZ)                                     \
  COL(int, boosXYZ)                                     \
  COL(int, monsterXYZ)                                  \
  COL(IntArray, soloerXYZ1)                             \
  COL(IntArray, soloerXYZ2)

namespace Korvel {
KORVEL_SHEET_FAMILY(RoomXYZ, "RoomXYZ", KORVEL_COLUMNS_RoomXYZ, tables::kNoRuns)
}  // namespace Korvel
