/*
 * Scans the arena sheets from the top and takes the first row that fits, so row order decides the
 * result. Range cells with fewer than two entries are passed over before their ends are read.
 */
#include "game/tables/rules/ArenaRules.h"

#include "engine/util/Log.h"

namespace Korvel::TableRules {

int ArenaStageOfScore(int score) {
  const auto& rows = Arena_AiStage_DataGetter::GetArray();
  for (size_t i = 0; i < rows.size(); ++i) {
    const IntArray& rank = rows[i].RobotRank;
    if (rank.size() >= 2 && rank[0] <= score && score <= rank[1]) return static_cast<int>(i) + 1;
  }
  return 1;
}

Arena_HeroBattle_PropertyBase& ArenaLineUpRow(int power) {
  return Arena_HeroBattle_DataGetter::GetDataByIndex(ArenaLineUpIndex(power));
}

// Gives the closest row only while Power rises down the sheet. With rows of 100, 200 and 300, a
// power of 150 gives index 1, and 301 is logged and gives index 2.
int ArenaLineUpIndex(int power) {
  const auto& rows = Arena_HeroBattle_DataGetter::GetArray();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Power >= power) return static_cast<int>(i);
  engine::Log::Error("竞技场——Arena_HeroCapacity--配置表出问题，敌人的战斗力超过表格的最大限度");
  return Arena_HeroBattle_DataGetter::GetArrayLenth() - 1;
}

const Arena_Rewards_PropertyBase* ArenaRewardRow(int place) {
  for (const auto& row : Arena_Rewards_DataGetter::GetArray()) {
    // Only the last place is compared, so rows must run from the best place down: with [1,1] and
    // [2,10], place 5 takes the second.
    if (row.Rank.size() >= 2 && row.Rank[1] >= place) return &row;
  }
  return nullptr;
}

std::vector<std::pair<int, int>> ArenaRewardSlots(const Arena_Rewards_PropertyBase& row, bool daily) {
  std::vector<std::pair<int, int>> slots;
  auto add = [&slots](const IntArray& slot) {
    if (slot.size() >= 2 && slot[0] != 0) slots.emplace_back(slot[0], slot[1]);
  };
  if (daily) {
    for (const IntArray* slot : {&row.Day1, &row.Day2, &row.Day3}) add(*slot);
  } else {
    for (const IntArray* slot : {&row.Season1, &row.Season2, &row.Season3, &row.Season4}) add(*slot);
  }
  return slots;
}

int ArenaLineUpSize(const IntArray& heroCap, engine::Random& random) {
  if (heroCap.size() == 1) return heroCap[0];
  if (heroCap.size() == 2) return random.IntClosed(heroCap[0], heroCap[1]);
  return 0;
}

}  // namespace Korvel::TableRules
