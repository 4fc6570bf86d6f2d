// GlobalFunction's arena operations: the game reaches the arena block
// (game/battle/arena) through them.
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"

namespace Korvel {

// Forwards arena calls to ArenaLadder and keeps the player's own ladder entry in step with changes
// elsewhere in the game. Match list, chosen opponent, tick and result calls pass straight through
// and hold no state here. The level, name and icon handlers first check that the ladder is active,
// then write into the entry PlayerArenaData returns, skipping it when that is null. Lineup and
// hero power changes end in OnArenaPowerChange when they concern the arena team.
void GlobalFunction::OnArenaChanllengeSuccess() { ArenaLadder::OnArenaChanllengeSuccess(); }
void GlobalFunction::OnArenaChanllengeFail() { ArenaLadder::OnArenaChanllengeFail(); }

// Reacts only while the battle type is B_PVP; a lineup change in another battle type does nothing
// here.
void GlobalFunction::HeroLineupUpdate() {
  if (BattlePanel_PVP_BattleData::battleType() == BattleType::B_PVP) HeroLineupUpdate_Pvp();
}
void GlobalFunction::HeroLineupUpdate_Pvp() { OnArenaPowerChange(); }
void GlobalFunction::OnArenaPowerChange() { ArenaLadder::OnArenaPowerChange(); }
void GlobalFunction::ReduceArenaTick(int tickCount) { ArenaLadder::ReduceArenaTick(tickCount); }
bool GlobalFunction::CheckActivePanel_ArenaRedPoint() { return ArenaLadder::CheckActivePanel_ArenaRedPoint(); }

// Routes one hero's power change to a single handler: the arena one if the hero's id is in
// myHeroicId_pvp, otherwise the total power one. With no save or no battle data the hero counts as
// outside the team, so the total power handler runs.
void GlobalFunction::HeroPowerUpdate(int32_t heroID) {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  const BattleCommonData* common = save ? save->battleComData.get() : nullptr;
  bool inArenaTeam = false;
  if (common)
    for (int32_t id : common->myHeroicId_pvp) inArenaTeam = inArenaTeam || id == heroID;
  if (inArenaTeam) OnArenaPowerChange();
  else OnTotalPowerChange();
}

ArenaRobotData* GlobalFunction::PlayerArenaData() { return ArenaLadder::PlayerArenaData(); }
const std::vector<Shared<ArenaRobotData>>& GlobalFunction::GetMatchItemList() { return ArenaLadder::GetMatchItemList(); }
void GlobalFunction::ForceFlashMatchItemList() { ArenaLadder::ForceFlashMatchItemList(); }
const Shared<ArenaRobotData>& GlobalFunction::GetMatchRobotData() { return ArenaLadder::GetMatchRobotData(); }
void GlobalFunction::SetMatchRobotData(Shared<ArenaRobotData> robotData) { ArenaLadder::SetMatchRobotData(std::move(robotData)); }
std::vector<int32_t> GlobalFunction::GetPvPEnemyIDList() { return ArenaLadder::GetPvPEnemyIDList(); }
int32_t GlobalFunction::GetSelectEnemyFightPower() { return ArenaLadder::GetSelectEnemyFightPower(); }

void GlobalFunction::HeroLevelUp() {
  if (!ArenaLadder::Active()) return;
  if (ArenaRobotData* me = PlayerArenaData()) me->robotPower = SaturateToInt(PlayerDataMgr::Ins()->GetArenaTeamPower());
}

void GlobalFunction::OnPlayerNameChange() {
  if (!ArenaLadder::Active()) return;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (ArenaRobotData* me = PlayerArenaData(); me && save->playerInfoData) me->robotName = save->playerInfoData->playerName;
}

void GlobalFunction::OnPlayerIconChange(int32_t iconID) {
  if (ArenaLadder::Active())
    if (ArenaRobotData* me = PlayerArenaData()) me->iconID = iconID;
  // Outside the arena check on purpose of order: the home screen's head icon is redrawn even when
  // the ladder is inactive, provided that panel is showing.
  if (HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>()) home->FlashPlayerHeadIcon();
}

}  // namespace Korvel
