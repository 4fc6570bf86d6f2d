#pragma once
// "HandymanUP": per craftsman house a run of stage rows (ten levels each): growth, promotion price and looks.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_HandymanUP(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                             \
  COL(int, Stage)                                          \
  COL_NO_GETTER_LIST(IntArray, name)                       \
  COL(IntArray, dec)                                       \
  COL(std::string, icon)                                   \
  COL(BigInt, upLvCos)                                 \
  COL(int, ProteNeedStar)                                  \
  COL(BigInt, ProteCost)                               \
  COL(int, TransformationModel)                            \
  COL(float, Proficiency)                                  \
  COL(float, Capacity)

namespace Korvel {
KORVEL_SHEET_FAMILY(HandymanUP, "HandymanUP", KORVEL_COLUMNS_HandymanUP, tables::kWithRuns)
}  // namespace Korvel
