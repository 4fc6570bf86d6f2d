#include "engine/core/Runtime.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/screens/HomeScreenPanel.h"

namespace Korvel {

namespace {
struct ArenaResults {
  std::vector<bool> results;
};
// Shared with the ladder, so the kept entry lives as long as it is kept.
struct PlayerEntry {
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

ArenaRobotData* GlobalFunction::PlayerArenaData() {
  Shared<ArenaRobotData>& kept = engine::Runtime::Get().Extension<PlayerEntry>().entry;
  if (kept) return kept.get();
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->arenaRankData) return nullptr;
  for (const Shared<ArenaRobotData>& e : save->arenaRankData->arenaRobotDataList)
    if (e && e->isPlayer) {
      kept = e;
      break;
    }
  return kept.get();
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
