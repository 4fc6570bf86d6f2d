/*
 * Builds the record that opens a hero battle and, as a side effect, sets the kind of battle in
 * force. Arena records go through Init, which fetches the chosen opponent and turns its total
 * power into one table row per enemy; monster records copy their scene monster and skip that step.
 */
#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/global/GlobalFunction.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

namespace {
// A hero's rarity coefficient; a missing or non-positive one counts as 1
// rather than dividing by nothing.
float RarityCoefficient(int heroID) {
  const FloatArray& coefficients = Const_DataGetter::Data().HeroRarityCoefficient;
  const int rarity = StoreManager_DataGetter::GetDataByID(heroID).Rarity;
  // Rarity counts from 1 and the array from 0, so rarity 3 reads entry 2.
  if (rarity < 1 || rarity > static_cast<int>(coefficients.size())) {
    engine::Log::Errorf("英雄{}的稀有度{}没有系数，按1计算", heroID, rarity);
    return 1;
  }
  const float c = coefficients[static_cast<size_t>(rarity - 1)];
  if (c <= 0) {
    engine::Log::Errorf("英雄{}的稀有度系数{}不大于0，按1计算", heroID, c);
    return 1;
  }
  return c;
}
}  // namespace

BattlePanel_PVP_BattleData::BattlePanel_PVP_BattleData(BattleType type, std::string name) {
  pvpEnemyIDList.reserve(5);
  Init(type, std::move(name));
}

BattlePanel_PVP_BattleData::BattlePanel_PVP_BattleData(BattleType type, std::string name, ArenaRobotData robot)
    : robotData(std::move(robot)) {
  pvpEnemyIDList.reserve(5);
  Init(type, std::move(name));
}

BattlePanel_PVP_BattleData::BattlePanel_PVP_BattleData(const SceneMonster& monster)
    : sceneMonster(monster), monsterGroup_proper(monster.sceneMonsterGroup_Proper) {
  pvpEnemyIDList.reserve(5);
  // Set directly, since Init's arena lookup and name are not needed for a monster.
  battleType() = BattleType::B_Monster5v5;
}

void BattlePanel_PVP_BattleData::Init(BattleType type, std::string name) {
  battleType() = type;
  if (type == BattleType::B_PVP) {
    // The opponent the player chose from the arena's offers.
    pvpEnemyIDList = GlobalFunction::GetPvPEnemyIDList();
    enemyFightPower = GlobalFunction::GetSelectEnemyFightPower();
    BuildArenaEnemyRows();
  }
  enemyName = std::move(name);
}

// With a power of 1000, ids {7, 0, 9} and coefficients 1.25 and 2, two heroes share 500 each; 7
// looks up 400 and 9 looks up 200.
void BattlePanel_PVP_BattleData::BuildArenaEnemyRows() {
  const auto& table = Arena_HeroBattle_DataGetter::GetArray();
  int32_t heroes = 0;
  for (int32_t id : pvpEnemyIDList)
    if (id > 0) ++heroes;
  int32_t p = heroes > 0 ? enemyFightPower / heroes : 0;
  pvpEnemyIDList_ArenaProper.clear();
  for (int32_t id : pvpEnemyIDList) {
    const Arena_HeroBattle_PropertyBase* found = nullptr;
    if (id > 0) {
      // The quotient carries on: each later hero is divided by every earlier coefficient too.
      p = static_cast<int32_t>(static_cast<float>(p) / RarityCoefficient(id));
      for (const auto& row : table)
        if (row.Power >= p) {
          found = &row;
          break;
        }
    }
    // Empty places and powers above every row take the last row, which keeps rows and ids aligned
    // by index.
    if (!found && !table.empty()) found = &table.back();
    pvpEnemyIDList_ArenaProper.push_back(found ? *found : Arena_HeroBattle_PropertyBase{});
  }
}

}  // namespace Korvel
