#pragma once
// "GameChapter": one row per chapter (chapter N at index N - 1): names, unlock value, full building value, start values.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_GameChapter(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                              \
  COL(IntArray, MapName)                                    \
  COL(IntArray, Desc)                                       \
  COL(BigInt, Gold)                                     \
  COL(int, unlockValue)                                     \
  COL(std::string, Icon)                                    \
  COL(std::string, BgScene)                                 \
  COL(int, MaxLev)                                          \
  COL(BigInt, InitGold)                                 \
  COL(int, InitValue)

namespace Korvel {
KORVEL_SHEET_FAMILY(GameChapter, "GameChapter", KORVEL_COLUMNS_GameChapter, tables::kNoRuns)
}  // namespace Korvel
