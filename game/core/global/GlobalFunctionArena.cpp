#include "engine/core/Runtime.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
struct ArenaResults {
  std::vector<bool> results;
  int lineupUpdates = 0;
};
}  // namespace

std::vector<bool>& GlobalFunction::arenaChallengeResults() {
  return engine::Runtime::Get().Extension<ArenaResults>().results;
}

void GlobalFunction::OnArenaChanllengeSuccess() { arenaChallengeResults().push_back(true); }
void GlobalFunction::OnArenaChanllengeFail() { arenaChallengeResults().push_back(false); }

void GlobalFunction::HeroLineupUpdate() {
  if (BattlePanel_PVP_BattleData::battleType() == BattleType::B_PVP) HeroLineupUpdate_Pvp();
}
void GlobalFunction::HeroLineupUpdate_Pvp() { ++heroLineupUpdatePvpCalls(); }
void GlobalFunction::ReduceArenaTick(int tickCount) {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (save && save->arenaRankData) save->arenaRankData->ChallengeCount -= tickCount;
}
int& GlobalFunction::heroLineupUpdatePvpCalls() { return engine::Runtime::Get().Extension<ArenaResults>().lineupUpdates; }

}  // namespace Korvel
