// The chosen opponent's team: heroes drawn once from the line-up row of its
// power and kept on its ladder entry.
#include <algorithm>

#include "engine/util/Log.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/extensions/CollectionExtention.h"
#include "game/tables/rules/ArenaRules.h"

namespace Korvel {

namespace {
constexpr int kFullTeam = 5;
}  // namespace

int ArenaLadder::GetPVP_Index() {
  const int32_t power = GetSelectEnemyFightPower();
  engine::Log::Errorf("竞技场当前敌人所处的战斗力平均值--{}", power);
  const int index = TableRules::ArenaLineUpIndex(power);
  engine::Log::Errorf("竞技场当前敌人所处的战斗力阶段--{}", index);
  return index;
}

// A full team already on the entry is returned as it stands, so the opponent keeps its heroes
// between calls. Otherwise a new team is drawn and stored; an empty result means no opponent or
// too few heroes in the row.
std::vector<int32_t> ArenaLadder::GetPvPEnemyIDList() {
  const Shared<ArenaRobotData>& robot = GetMatchRobotData();
  if (!robot) {
    engine::Log::Error("竞技场没有选中的对手");
    return {};
  }
  if (robot->pvpHeroIDList.Count() >= kFullTeam) return robot->pvpHeroIDList.items();
  const Arena_HeroBattle_PropertyBase& row = Arena_HeroBattle_DataGetter::GetDataByIndex(GetPVP_Index());
  const int size = TableRules::ArenaLineUpSize(row.heroCap);
  // A fresh list replaces any partial one, so old heroes never mix with new. If the row proves too
  // short below, the entry stays empty and the next call draws again.
  robot->pvpHeroIDList = NetList<int32_t>::New();
  std::vector<int32_t> heroes;
  // Zeros and repeats are dropped and the row's order is kept: 3, 0, 3, 7 becomes 3, 7. The size
  // check below therefore counts distinct heroes, not filled slots.
  for (int32_t id : row.HeroRandom)
    if (id != 0 && std::find(heroes.begin(), heroes.end(), id) == heroes.end()) heroes.push_back(id);
  if (static_cast<int>(heroes.size()) < size) {
    engine::Log::Error("配置表出问题,至少配置5个");
    return {};
  }
  // With exactly size heroes there is nothing to choose, and they stay in row order.
  if (static_cast<int>(heroes.size()) > size) heroes = CollectionExtention::GetRandomItemList(heroes, size);
  for (int32_t id : heroes) robot->pvpHeroIDList.Add(id);
  return heroes;
}

}  // namespace Korvel
