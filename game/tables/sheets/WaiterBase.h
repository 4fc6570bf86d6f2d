/*
 * Declares the clerk sheet, in which a room owns three neighbouring rows, so a clerk is found by
 * room and slot together.
 */
#pragma once
// "WaiterBase": per room a run of three clerk slots: hire and level-up prices, service time, highest level.
#include "game/tables/family/DeclareSheet.h"

// The prices unlockCost, BasicCost and IncreaseCost are BigInt and advCost is a BigIntArray, but
// advBuildValue beside it is a plain IntArray. Keep sums of the prices in BigInt.
#define KORVEL_COLUMNS_WaiterBase(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(int, index)                                          \
  COL(std::string, Model)                                  \
  COL(IntArray, Name)                                      \
  COL(IntArray, Des)                                       \
  COL(IntArray, advBuildValue)                             \
  COL(BigIntArray, advCost)                            \
  COL(int, unlockValue)                                    \
  COL(BigInt, unlockCost)                              \
  COL(float, Speed)                                        \
  COL(int, ShowUI)                                         \
  COL(float, BuyTime)                                      \
  COL(float, upReduceTime)                                 \
  COL(BigInt, BasicCost)                               \
  COL(BigInt, IncreaseCost)                            \
  COL(float, RateUp)                                       \
  COL(int, maxLv)

namespace Korvel {
// kWithRuns goes with the three slots per room: four rooms with full runs take 4 * 3 = 12 rows.
KORVEL_SHEET_FAMILY(WaiterBase, "WaiterBase", KORVEL_COLUMNS_WaiterBase, tables::kWithRuns)
}  // namespace Korvel
