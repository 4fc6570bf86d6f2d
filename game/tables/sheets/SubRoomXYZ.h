#pragma once
// "SubRoomXYZ": sub-room coordinates; no code of the game loads it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_SubRoomXYZ(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                             \
  COL(int, sort)                                           \
  COL(std::string, beizhu)                                 \
  COL(float, X)                                            \
  COL(float, Z)                                            \
  COL(float, Y)

namespace Korvel {
KORVEL_SHEET_FAMILY(SubRoomXYZ, "SubRoomXYZ", KORVEL_COLUMNS_SubRoomXYZ, tables::kWithRuns)
}  // namespace Korvel
