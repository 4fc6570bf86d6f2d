#pragma once
// How the scene-monster manager reads its sheets: the current event row for a
// building value and the combat power of a new scene monster.
#include <vector>

#include "engine/util/Random.h"
#include "game/tables/sheets/SceneMonsterEvent.h"
#include "game/tables/sheets/SceneMonsterGroup.h"

namespace Korvel::TableRules {

// The last row whose buildValue is at most buildingValue; when none is, the
// row chosen before, or row 0 when none was.
SceneMonsterEvent_PropertyBase& CurrentSceneMonsterEvent(int buildingValue,
                                                         SceneMonsterEvent_PropertyBase* chosenBefore = nullptr);
// P = (DifficultyCoeffi + monsterCombatTower_5v5 × q) × totalFightPower, the
// fraction dropped, q = buildingValue div buildingValueLimit (0 for a limit
// of 0), lowered to MaxPower.
int SceneMonsterPower(const SceneMonsterEvent_PropertyBase& event, int buildingValue, int totalFightPower);
// The variants of group groupId, in sheet order.
std::vector<SceneMonsterGroup_PropertyBase*> SceneMonsterVariants(int groupId);

}  // namespace Korvel::TableRules
