#pragma once
// "GameGuide": per tutorial step the dialogue lines, speakers and expressions.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_GameGuide(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                            \
  COL(std::string, bz)                                    \
  COL(IntArray, Desc)                                     \
  COL(IntArray, NPC)                                      \
  COL(IntArray, Emoji)

namespace Korvel {
KORVEL_SHEET_FAMILY(GameGuide, "GameGuide", KORVEL_COLUMNS_GameGuide, tables::kNoRuns)
}  // namespace Korvel
