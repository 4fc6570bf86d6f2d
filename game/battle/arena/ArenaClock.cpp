// The arena's second: the daily and season reward countdowns, the offer
// refresh cooldown and the drift period; and the new arena day.
#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_DailyRewards.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void ArenaLadder::OneSecondTimer() {
  ArenaRankData* arena = Active();
  if (!arena) return;
  const AppConst_Property& k = Const_DataGetter::Data();
  if (!arena->CanGetDailyReward) {
    arena->DailyRewardTime = ArenaScore::Add(arena->DailyRewardTime, -1);
    if (arena->DailyRewardTime <= 0) {
      arena->CanGetDailyReward = true;
      arena->DailyRewardTime = TimeHelp::GetCurrdayLeftSecond();
      if (FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Main>())
        FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(true));
    }
  }
  if (!arena->CanGetSeasonReward) {
    arena->CompetitionSeasonTime = ArenaScore::Add(arena->CompetitionSeasonTime, -1);
    if (arena->CompetitionSeasonTime <= 0) {
      arena->CanGetSeasonReward = true;
      arena->CompetitionSeasonTime =
          ArenaScore::Add(TimeHelp::GetCurrdayLeftSecond(), (int64_t{k.ArenaSeasonEnd} - 1) * 86400);
    }
  }
  if (arena->matchFlashTime >= 0) --arena->matchFlashTime;
  arena->robotUpdateTime = ArenaScore::Add(arena->robotUpdateTime, 1);
  if (int64_t{arena->robotUpdateTime} >= int64_t{k.ArenaBotRefreshTime} * 60) {
    // Counted up to the day's drifts and no further: past them nothing drifts,
    // and a count above them is one no start would take from a save.
    if (arena->robotUpdateCount < k.ArenaBotResets) arena->robotUpdateCount = ArenaScore::Add(arena->robotUpdateCount, 1);
    arena->robotUpdateTime = 0;
    if (arena->robotUpdateCount < k.ArenaBotResets) Arena_UpdateRobot();
  }
}

void ArenaLadder::CheckArenaSameDate() {
  ArenaRankData* arena = Active();
  if (!arena || TimeHelp::IsSameDate(arena->lastOfflineTime.ToTimePoint())) return;
  const AppConst_Property& k = Const_DataGetter::Data();
  arena->lastOfflineTime = GameNow();
  // The card's period ends at a midnight, the same moment a new arena day begins.
  PlayerDataMgr::Ins()->ExpireLapsedMonthlyCard();
  const bool card = PlayerDataMgr::Ins()->GetMonthlyCard();
  arena->ChallengeCount = ArenaScore::Add(k.ArenaAttempts, card ? k.ArenaVipBonusChallenges : 0);
  arena->robotUpdateCount = 0;
  SaveMgr::Ins()->LaterHandleArenaPanelFlash();
}

}  // namespace Korvel
