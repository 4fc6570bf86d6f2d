/*
 * Picks the scene-monster event for a building value, scales a monster's power from that event's
 * columns and collects a group's variant rows.
 */
#include "game/tables/rules/SceneMonsterRules.h"

#include <algorithm>

#include "game/core/format/Saturate.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel::TableRules {

SceneMonsterEvent_PropertyBase& CurrentSceneMonsterEvent(int buildingValue,
                                                         SceneMonsterEvent_PropertyBase* chosenBefore) {
  SceneMonsterEvent_PropertyBase* chosen = chosenBefore;
  for (auto& row : SceneMonsterEvent_DataGetter::GetArray()) {
    // No early exit: a later match replaces an earlier one and chosenBefore. With buildValue 0,
    // 100, 300 and a building value of 150, row 1 stays chosen.
    if (row.buildValue <= buildingValue) chosen = &row;
  }
  return chosen ? *chosen : SceneMonsterEvent_DataGetter::GetDataByIndex(0);
}

int SceneMonsterPower(const SceneMonsterEvent_PropertyBase& event, int buildingValue, int totalFightPower) {
  const int q = event.buildingValueLimit == 0 ? 0 : buildingValue / event.buildingValueLimit;
  const float factor = event.DifficultyCoeffi + Const_DataGetter::Data().monsterCombatTower_5v5 * static_cast<float>(q);
  // With DifficultyCoeffi 1, 0.5 per step, limit 100 and building value 250, q is 2 and the factor
  // 2, so 1000 becomes 2000. The product is formed in float and only then widened.
  const int power = SaturateToInt(static_cast<double>(factor * static_cast<float>(totalFightPower)));
  return std::min(power, event.MaxPower);
}

std::vector<SceneMonsterGroup_PropertyBase*> SceneMonsterVariants(int groupId) {
  std::vector<SceneMonsterGroup_PropertyBase*> rows;
  for (auto& row : SceneMonsterGroup_DataGetter::GetArray()) {
    if (row.monsgerGroupID == groupId) rows.push_back(&row);
  }
  return rows;
}

}  // namespace Korvel::TableRules
