#pragma once
// "ResourceSpawner": kinds of wild resource by spawn group: cut counts and regrowth time.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_ResourceSpawner(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                  \
  COL(int, PodID)                                               \
  COL(int, MinHP)                                               \
  COL(int, MaxHP)                                               \
  COL(int, Cooldown)

namespace Korvel {
KORVEL_SHEET_FAMILY(ResourceSpawner, "ResourceSpawner", KORVEL_COLUMNS_ResourceSpawner, tables::kWithRuns)
}  // namespace Korvel
