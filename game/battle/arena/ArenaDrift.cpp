// The robots' drift: each robot's score is pulled toward the player's and its
// power grows by the player's, so the ladder moves while the player is away.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

namespace {
constexpr int32_t kNoPower = 1000;
constexpr const char* kZeroDivisor = "竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算";

struct OfferedId {
  int32_t id;
  const ArenaRobotData* entry;  // the first ladder entry with the id, once found
};

// The drift's sums, clamped to int as ArenaScore's are, but quiet: a ladder
// gone out of range (the player's score below zero or a power at the ends of
// int) clamps every robot at every drift, and the catch-up at start drifts
// thousands of times. The first clamped value of a drift is logged once.
struct Clamps {
  bool any = false;
  double first = 0;
  int32_t Clamp(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
    if (!any) first = value;
    any = true;
    return value < 0 ? INT32_MIN : INT32_MAX;
  }
  int32_t Nearest(float x) {
    if (!std::isfinite(x)) return ArenaScore::Nearest(x);  // logs and gives 0
    return Clamp(static_cast<double>(DotNet::MathfRound(x)));
  }
  int32_t Add(int32_t score, int64_t change) {
    const int64_t sum = int64_t{score} + change;
    if (sum >= INT32_MIN && sum <= INT32_MAX) return static_cast<int32_t>(sum);
    return Clamp(static_cast<double>(sum));
  }
  void LogOnce() const {
    if (any) SaturateToInt(first);
  }
};

// The entry of id in ids (sorted by id, distinct), or nullptr.
OfferedId* FindOffered(std::vector<OfferedId>& ids, int32_t id) {
  // A short list is scanned; a save may hold many offers.
  if (ids.size() <= 16) {
    for (OfferedId& o : ids)
      if (o.id == id) return &o;
    return nullptr;
  }
  const auto it = std::lower_bound(ids.begin(), ids.end(), id, [](const OfferedId& o, int32_t v) { return o.id < v; });
  return it != ids.end() && it->id == id ? &*it : nullptr;
}
}  // namespace

void ArenaLadder::Arena_UpdateRobot() {
  ArenaRankData* arena = Active();
  const ArenaRobotData* me = PlayerArenaData();
  if (!arena || !me) return;
  const Arena_AiStage_PropertyBase& stage = ArenaScore::StageRow(me->robotScore);
  const float P = static_cast<float>(me->robotScore);
  const float W = static_cast<float>(me->robotPower == 0 ? kNoPower : me->robotPower);
  bool zeroDivisor = false;
  Clamps clamps;
  engine::Random& rng = engine::Random::Global();
  for (const Shared<ArenaRobotData>& e : arena->arenaRobotDataList) {
    if (!e || e->isPlayer) continue;
    const float u = ArenaScore::DrawClosed(stage.RefreshByFloat, rng);
    const float v = ArenaScore::DrawClosed(stage.RefreshByPowerFloat, rng);
    const float R = static_cast<float>(e->robotScore), V = static_cast<float>(e->robotPower);
    if (P == 0) zeroDivisor = true;
    else e->robotScore = clamps.Add(e->robotScore, clamps.Nearest((u + 1) * (1 - (R / P - 1)) * stage.RefreshByCoef));
    if (V == 0) zeroDivisor = true;
    else e->robotPower = clamps.Add(e->robotPower, clamps.Nearest((v + 1) * (1 / (V / W)) * W * stage.RefreshByPowerCoef));
  }
  clamps.LogOnce();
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
    // The first ladder entry of each offered id. The offers are few (five),
    // however many times one id is offered, and the catch-up at start drifts
    // the ladder thousands of times: a sorted list of the distinct ids, and
    // the ladder walked only until each has its entry.
    std::vector<OfferedId> ids;
    ids.reserve(arena->arenaMatchRobotIdList.size());
    for (const Shared<ArenaRobotData>& offer : arena->arenaMatchRobotIdList)
      if (offer) ids.push_back({offer->robotID, nullptr});
    std::sort(ids.begin(), ids.end(), [](const OfferedId& a, const OfferedId& b) { return a.id < b.id; });
    ids.erase(std::unique(ids.begin(), ids.end(), [](const OfferedId& a, const OfferedId& b) { return a.id == b.id; }),
              ids.end());
    size_t left = ids.size();
    for (const Shared<ArenaRobotData>& e : arena->arenaRobotDataList) {
      if (left == 0) break;
      if (!e) continue;
      if (OfferedId* it = FindOffered(ids, e->robotID); it && !it->entry) {
        it->entry = e.get();
        --left;
      }
    }
    for (const Shared<ArenaRobotData>& offer : arena->arenaMatchRobotIdList) {
      const OfferedId* it = offer ? FindOffered(ids, offer->robotID) : nullptr;
      if (!it || !it->entry || it->entry == offer.get()) continue;
      offer->robotLevel = it->entry->robotLevel;
      offer->robotScore = it->entry->robotScore;
      offer->robotPower = it->entry->robotPower;
    }
  }
  if (BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) ladder->FlashAllItem();
}

}  // namespace Korvel
