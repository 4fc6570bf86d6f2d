/*
 * Declares the crew rows through one column list, whose entries become the fields that loading
 * code and callers use by name.
 */
#pragma once
// "HandymanAtt": one row per craftsman crew (id = position + 1): speed, chop numbers, prices, highest level.
#include "game/tables/family/DeclareSheet.h"

// The row check beside the load macro reads id and DropATKtoWood by these exact names, so a rename
// must be made there too. It lifts a DropATKtoWood of 0 or -3 to 1 and leaves 2 as it is.
#define KORVEL_COLUMNS_HandymanAtt(COL, COL_NO_GETTER_LIST) \
  COL(int, id)                                              \
  COL(IntArray, name)                                       \
  COL(float, MoveSpeed)                                     \
  COL(int, moveSpeedUI)                                     \
  COL(BigInt, baseConst)                                \
  COL(int, Capacity)                                        \
  COL(BigIntArray, addWorkerLv)                         \
  COL(IntArray, addWorkerStar)                              \
  COL(int, workerNum)                                       \
  COL(int, MaxLv)                                           \
  COL(float, WoodInterval)                                  \
  COL(int, Proficiency)                                     \
  COL(int, DropATKtoWood)

namespace Korvel {
KORVEL_SHEET_FAMILY(HandymanAtt, "HandymanAtt", KORVEL_COLUMNS_HandymanAtt, tables::kNoRuns)
}  // namespace Korvel
