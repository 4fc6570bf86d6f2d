#pragma once
// "LanguageConfig": the language list: id, localisation asset, own name and place in the list.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_LanguageConfig(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                 \
  COL(std::string, Notice)                                     \
  COL(std::string, LoadName)                                   \
  COL(std::string, CountryName)                                \
  COL(int, Order)

namespace Korvel {
KORVEL_SHEET_FAMILY(LanguageConfig, "LanguageConfig", KORVEL_COLUMNS_LanguageConfig, tables::kNoRuns)
}  // namespace Korvel
