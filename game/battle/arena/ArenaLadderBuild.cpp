// The arena ladder's first build: a thousand robots drawn by stage weight
// around the player's strength, the player's own entry, places by score and
// the robots' portraits by place.
#include "engine/util/Random.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/tables/sheets/Arena_AiStage.h"

namespace Korvel {

namespace {

constexpr int32_t kRobots = 1000;
constexpr int32_t kPlayerId = 1001;
constexpr int32_t kPlayerScore = 1000;

// Portrait of the robot at a ladder position (from 0): heroes at the top,
// soldier heads and default portraits further down.
int32_t PortraitAt(size_t position) {
  engine::Random& random = engine::Random::Global();
  if (position < 10) return PlayerDataMgr::GetHeroID();
  if (position < 30) return random.IntClosed(1, 3) == 1 ? PlayerDataMgr::GetSoldierID() : PlayerDataMgr::GetHeroID();
  if (position < 100) return random.IntClosed(1, 3) == 1 ? PlayerDataMgr::GetHeroID() : PlayerDataMgr::GetSoldierID();
  if (random.IntClosed(1, 5) == 1) return PlayerDataMgr::GetHeroID();
  return random.IntClosed(1, 5) == 1 ? PlayerDataMgr::GetDefauID() : PlayerDataMgr::GetSoldierID();
}

}  // namespace

void ArenaRankData::InitAreanRobotList() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  engine::Random& random = engine::Random::Global();
  const auto& stages = Arena_AiStage_DataGetter::GetArray();
  std::vector<int> weights;
  int total = 0;
  for (const auto& row : stages) {
    weights.push_back(row.Weight);
    total += row.Weight;
  }
  // Powers are single precision, as every arena number.
  float top = static_cast<float>(BigIntToDouble(mgr.GetTop5FightPower()));
  if (top == 0) top = 1000;

  arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  for (int32_t id = 1; id <= kRobots; ++id) {
    const int index = stages.empty() ? -1 : MathExtension::GetIndexByWeight(weights, total);
    const Arena_AiStage_PropertyBase& stage =
        index >= 0 && index < static_cast<int>(stages.size()) ? stages[static_cast<size_t>(index)] : Arena_AiStage_DataGetter::GetDataByIndex(0);
    const IntArray& rank = stage.RobotRank;
    const int32_t score = rank.size() >= 2 ? random.IntHalfOpen(rank[0], rank[1]) : 0;
    std::string name = GlobalFunction::GetRandomName();
    const FloatArray& rate = stage.PowerRateAi;
    const float factor = rate.size() >= 2 ? random.FloatClosed(rate[0], rate[1]) : 0.0f;
    const int32_t power = ArenaScore::Nearest(factor * top);
    arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(id, 0, score, power, std::move(name), 0, false));
  }
  const PlayerInfoData* me = mgr.data ? mgr.data->playerInfoData.get() : nullptr;
  arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(kPlayerId, 0, kPlayerScore, SaturateToInt(mgr.GetArenaTeamPower()),
                                                      me ? me->playerName.value_or("") : std::string(),
                                                      me ? me->playerIconID : 0, true));
  RankLadder(arenaRobotDataList);
  for (size_t i = 0; i < arenaRobotDataList.size(); ++i)
    if (ArenaRobotData& entry = *arenaRobotDataList[i]; !entry.isPlayer) entry.iconID = PortraitAt(i);
}

}  // namespace Korvel
