/*
 * Answers progress questions by counting or filtering rows, or by plain arithmetic where the
 * position follows from the number itself.
 */
#include "game/tables/rules/ProgressRules.h"

#include <algorithm>

#include "game/tables/sheets/Passport.h"
#include "game/tables/sheets/TechConfig.h"

namespace Korvel::TableRules {

int PassLevelOf(int buildingValue) {
  int levels = 0;
  // Each comparison adds 0 or 1, so the count does not depend on the order of the rows.
  for (const auto& row : Passport_DataGetter::GetArray()) levels += row.NeedVal <= buildingValue;
  return levels;
}

float TechEffectValue(int skillId, int level) {
  if (level <= 0) return 0.0f;
  return TechConfig_DataGetter::GetDataBySameID(skillId, level).SkillEffValue;
}

std::vector<LanguageConfig_PropertyBase*> LanguageListRows() {
  std::vector<LanguageConfig_PropertyBase*> rows;
  for (auto& row : LanguageConfig_DataGetter::GetArray()) {
    if (row.Order != 0) rows.push_back(&row);
  }
  // Rows of equal Order stay in sheet order. Only the pointers move, not the sheet's rows.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
  return rows;
}

int GameGuideRowIndex(int guideStep) {
  if (guideStep >= 1 && guideStep <= 5) return guideStep - 1;
  // Step 100 lands on 5, right after step 5 at position 4.
  if (guideStep >= 100 && guideStep <= 106) return guideStep - 95;
  return -1;
}

// Level 37 gives 3; level 100 would give 10 and is held at 9, and negative levels are held at 0.
int RoomStagePosition(int roomLevel) { return std::clamp(roomLevel / 10, 0, 9); }

int RoomGoodsLevel(const StoreBasicInfo_PropertyBase& room, int roomLevel) {
  return static_cast<int>(std::count_if(room.ShelfModelLv.begin(), room.ShelfModelLv.end(),
                                        [&](int lv) { return lv <= roomLevel; }));
}

}  // namespace Korvel::TableRules
