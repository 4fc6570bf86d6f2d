#include "engine/core/Runtime.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/screens/HomeScreenPanel.h"

namespace Korvel {

namespace {
struct ArenaResults {
  std::vector<bool> results;
  int lineupUpdates = 0;
};
// The kept entry with the ladder it was found in: a new game or a rebuilt
// ladder record finds it afresh instead of writing into a record gone.
struct PlayerEntry {
  const ArenaRankData* ladder = nullptr;
  Shared<ArenaRobotData> entry;
};

ArenaRankData* ActiveArena() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  ArenaRankData* arena = save ? save->arenaRankData.get() : nullptr;
  return arena && arena->ArenaRankActive ? arena : nullptr;
}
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

ArenaRobotData* GlobalFunction::PlayerArenaData() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  const ArenaRankData* ladder = save ? save->arenaRankData.get() : nullptr;
  PlayerEntry& kept = engine::Runtime::Get().Extension<PlayerEntry>();
  if (kept.ladder == ladder && kept.entry) return kept.entry.get();
  kept = {};
  if (!ladder) return nullptr;
  for (const Shared<ArenaRobotData>& e : ladder->arenaRobotDataList.items())
    if (e && e->isPlayer) {
      kept = {ladder, e};
      break;
    }
  return kept.entry.get();
}

void GlobalFunction::HeroLevelUp() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  PlayerData* save = mgr.data.get();
  if (!save || !save->arenaRankData || !save->arenaRankData->ArenaRankActive) return;
  if (ArenaRobotData* me = PlayerArenaData()) me->robotPower = SaturateToInt(mgr.GetArenaTeamPower());
}

void GlobalFunction::OnPlayerNameChange() {
  if (!ActiveArena()) return;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (ArenaRobotData* me = PlayerArenaData(); me && save->playerInfoData) me->robotName = save->playerInfoData->playerName;
}

void GlobalFunction::OnPlayerIconChange(int32_t iconID) {
  if (ActiveArena())
    if (ArenaRobotData* me = PlayerArenaData()) me->iconID = iconID;
  if (HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>()) home->FlashPlayerHeadIcon();
}

}  // namespace Korvel
