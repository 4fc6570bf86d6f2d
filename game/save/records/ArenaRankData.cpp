/*
 * Sets the arena record to its starting state when the arena is switched on: clocks first, then
 * the opponent lists and counters, and last an analytics event.
 */
#include "game/save/records/ArenaRankData.h"

#include "game/core/format/Saturate.h"
#include "game/core/time/TimeHelp.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/records/RecordClock.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void ArenaRankData::Init() {
  const int64_t today = TimeHelp::GetCurrdayLeftSecond();
  // The season runs for what is left of today plus the full days after it. With 3600 seconds left
  // and an ArenaSeasonEnd of 7 this is 3600 + 6 * 86400 = 522000. The sum is made in 64 bits and
  // saturated, so a large table value cannot wrap the int32_t field.
  CompetitionSeasonTime =
      SaturateToInt(static_cast<double>(today + (int64_t{Const_DataGetter::Data().ArenaSeasonEnd} - 1) * 86400));
  CanGetSeasonReward = false;
  DailyRewardTime = static_cast<int32_t>(today);
  CanGetDailyReward = false;
  ChallengeCount = 5;
  matchFlashTime = -1;
  arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  InitAreanRobotList();
  lastOfflineTime = GameNow();
  robotUpdateCount = 0;
  robotUpdateTime = 0;
  isFirstTakeDailyReward = false;
  playerLastSendScore = 1000;
  AnalyticsEvents::SendToHook(AnalyticsEvents::ArenaCreated());
}

}  // namespace Korvel
