/*
 * Declares the room sheet from a single column list: the list macro gives each column's type and
 * name once, and the family macro at the end receives that list by name. Within this header a
 * column is added, dropped or retyped only in the list.
 */
#pragma once
// "StoreBasicInfo": one row per room (row k is room k + 1): name, costs, building value, price and power at level 1, seats, unlocks, manager.
#include "game/tables/family/DeclareSheet.h"

// Applies the COL it is given to each column as a type and a name. The money columns, from
// BuildGoldCost to ActiveSkillCost, are BigInt and ForgeUnlockCost is a BigIntArray, so don't
// narrow them to int.
#define KORVEL_COLUMNS_StoreBasicInfo(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                 \
  COL(IntArray, StoreName)                                     \
  COL(IntArray, RoomDesc)                                      \
  COL(IntArray, WorkshopName)                                  \
  COL(std::string, MiniIcon)                                   \
  COL(std::string, Note)                                       \
  COL(int, CharacterID)                                        \
  COL(int, ConstructionReq)                                    \
  COL(BigInt, BuildGoldCost)                               \
  COL(int, UnlockValue)                                        \
  COL(int, QuarterUpValue)                                     \
  COL(int, PromotionValue)                                     \
  COL(int, MaxServiceDesks)                                    \
  COL(int, UnlockDeskValue)                                    \
  COL(BigInt, DailyIncome)                                 \
  COL(int, BasePower)                                          \
  COL(BigInt, UpgradeCost)                                 \
  COL(IntArray, PassiveSkillLv)                                \
  COL(int, ActiveSkillID)                                      \
  COL(int, MaxActiveLv)                                        \
  COL(BigInt, ActiveSkillCost)                             \
  COL(IntArray, ShelfModelLv)                                  \
  COL(IntArray, DecorModelLv)                                  \
  COL(BigIntArray, ForgeUnlockCost)                        \
  COL(int, MaxForgeNum)                                        \
  COL(int, WeaponMaxLv)                                        \
  COL(int, WarehouseCapacity)

namespace Korvel {
// Each room has a single row, hence kNoRuns: room 5 is row 4.
KORVEL_SHEET_FAMILY(StoreBasicInfo, "StoreBasicInfo", KORVEL_COLUMNS_StoreBasicInfo, tables::kNoRuns)
}  // namespace Korvel
