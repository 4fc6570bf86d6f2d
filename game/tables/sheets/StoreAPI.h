#pragma once
// "StoreAPI": the platform store's product id of each StoreType, row k for StoreType k.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_StoreAPI(COL, COL_NO_GETTER_LIST) \
  COL(std::string, bz)                                   \
  COL(std::string, SDKKey)                               \
  COL(std::string, IOSKey)                               \
  COL(std::string, Dollar)                               \
  COL(int, Sub)

namespace Korvel {
KORVEL_SHEET_FAMILY(StoreAPI, "StoreAPI", KORVEL_COLUMNS_StoreAPI, tables::kNoRuns)
}  // namespace Korvel
