#pragma once
// Small readers of the progress sheets: pass levels, technology effects, the
// language list, the guide rows and the room stages.
#include <vector>

#include "game/tables/sheets/LanguageConfig.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel::TableRules {

// Pass levels reached with a building value: the "Passport" rows whose NeedVal it has reached.
int PassLevelOf(int buildingValue);
// A technology skill's effect value: 0 at level 0, else SkillEffValue of its level row.
float TechEffectValue(int skillId, int level);
// The language list: rows whose Order is not 0, ascending by Order.
std::vector<LanguageConfig_PropertyBase*> LanguageListRows();
// The "GameGuide" row position of a tutorial step: 1-5 at 0-4, 100-106 at 5-11; -1 for others.
int GameGuideRowIndex(int guideStep);
// The stage position of a room level (level div 10, 9 at level 100).
int RoomStagePosition(int roomLevel);
// The goods level: ShelfModelLv entries not above the room level.
int RoomGoodsLevel(const StoreBasicInfo_PropertyBase& room, int roomLevel);

}  // namespace Korvel::TableRules
