/*
 * Declares the gift pack sheet from one column list, handed by name to the family macro.
 */
#pragma once
// "StoreBundle": gift packs, rows 0 to 2 for S_Gift1 to S_Gift3.
#include "game/tables/family/DeclareSheet.h"

// One pack can hold several gifts, since giftId and giftNum are both arrays. S_Gift2 is row 1.
#define KORVEL_COLUMNS_StoreBundle(COL, COL_NO_GETTER_LIST) \
  COL(int, Id)                                              \
  COL(std::string, bz)                                      \
  COL(IntArray, giftId)                                     \
  COL(IntArray, giftNum)                                    \
  COL(int, ShowValue)                                       \
  COL(float, FalseSELL)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreBundle, "StoreBundle", KORVEL_COLUMNS_StoreBundle, tables::kNoRuns)
}  // namespace Korvel
