// The robots' drift: each robot's score is pulled toward the player's and its
// power grows by the player's, so the ladder moves while the player is away.
#include <unordered_map>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

namespace {
constexpr int32_t kNoPower = 1000;
constexpr const char* kZeroDivisor = "竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算";
}  // namespace

void ArenaLadder::Arena_UpdateRobot() {
  ArenaRankData* arena = Active();
  const ArenaRobotData* me = PlayerArenaData();
  if (!arena || !me) return;
  const Arena_AiStage_PropertyBase& stage = ArenaScore::StageRow(me->robotScore);
  const float P = static_cast<float>(me->robotScore);
  const float W = static_cast<float>(me->robotPower == 0 ? kNoPower : me->robotPower);
  bool zeroDivisor = false;
  engine::Random& rng = engine::Random::Global();
  for (const Shared<ArenaRobotData>& e : arena->arenaRobotDataList) {
    if (!e || e->isPlayer) continue;
    const float u = ArenaScore::DrawClosed(stage.RefreshByFloat, rng);
    const float v = ArenaScore::DrawClosed(stage.RefreshByPowerFloat, rng);
    const float R = static_cast<float>(e->robotScore), V = static_cast<float>(e->robotPower);
    if (P == 0) zeroDivisor = true;
    else e->robotScore = ArenaScore::Add(e->robotScore, ArenaScore::Nearest((u + 1) * (1 - (R / P - 1)) * stage.RefreshByCoef));
    if (V == 0) zeroDivisor = true;
    else e->robotPower = ArenaScore::Add(e->robotPower, ArenaScore::Nearest((v + 1) * (1 / (V / W)) * W * stage.RefreshByPowerCoef));
  }
  if (zeroDivisor) engine::Log::Error(kZeroDivisor);
  UpdatePlayerArenaLevel();
}

void ArenaLadder::UpdatePlayerArenaLevel() {
  ArenaRankData* arena = Active();
  if (!arena) return;
  ArenaRankData::RankLadder(arena->arenaRobotDataList);
  // Offers are the ladder's own entries; one read from elsewhere as a copy
  // takes its entry's numbers.
  if (!arena->arenaMatchRobotIdList.empty()) {
    // The first ladder entry of each offered id; only the offered ids are
    // kept, as the catch-up at start drifts the ladder thousands of times.
    std::unordered_map<int32_t, const ArenaRobotData*> byId;
    for (const Shared<ArenaRobotData>& offer : arena->arenaMatchRobotIdList)
      if (offer) byId.emplace(offer->robotID, nullptr);
    for (const Shared<ArenaRobotData>& e : arena->arenaRobotDataList)
      if (e)
        if (const auto it = byId.find(e->robotID); it != byId.end() && !it->second) it->second = e.get();
    for (const Shared<ArenaRobotData>& offer : arena->arenaMatchRobotIdList) {
      const auto it = offer ? byId.find(offer->robotID) : byId.end();
      if (it == byId.end() || !it->second || it->second == offer.get()) continue;
      offer->robotLevel = it->second->robotLevel;
      offer->robotScore = it->second->robotScore;
      offer->robotPower = it->second->robotPower;
    }
  }
  if (BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) ladder->FlashAllItem();
}

}  // namespace Korvel
