// A finished challenge: both scores move by the stage rows of the two
// scores, the ladder re-ranks and the ladder and result screens open.
#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/platform/AnalyticsCounters.h"

namespace Korvel {

namespace {
// Below this place an open ladder screen rewrites every row after a challenge.
constexpr int32_t kRefreshAllAbove = 80;

// Nothing here is owned, so a Sides is meant to live no longer than the handler that fills it.
struct Sides {
  ArenaRankData* arena = nullptr;
  ArenaRobotData* me = nullptr;
  ArenaRobotData* robot = nullptr;
};

// The arena, the player's entry and the chosen opponent; false (logged) when one is missing.
bool Challenge(Sides& s) {
  s.arena = ArenaLadder::Active();
  s.me = ArenaLadder::PlayerArenaData();
  s.robot = ArenaLadder::GetMatchRobotData().get();
  if (s.arena && s.me && s.robot) return true;
  engine::Log::Error("竞技场挑战结束，但没有找到玩家或对手的数据");
  return false;
}
}  // namespace

// P and R keep the scores from before the challenge. The player's gain uses both old scores, while
// the robot's loss measures from the player's raised score but still takes the stage row of the
// old R. With P 1000, R 1100, FightCoef 100 in both rows, SuccessUp 10 and FailLoss 9: the gain is
// (100 / 100 + 1) x 10 = 20, the player has 1020, the robot loses 9 / (80 / 100 + 1) = 5 and has
// 1095.
void ArenaLadder::OnArenaChanllengeSuccess() {
  Sides s;
  if (!Challenge(s)) return;
  const int32_t P = s.me->robotScore, R = s.robot->robotScore;
  const int32_t gain = ArenaScore::Gain(int64_t{R} - P, ArenaScore::StageRow(P));
  s.me->robotScore = ArenaScore::Add(P, gain);
  const int32_t loss = ArenaScore::Loss(int64_t{R} - s.me->robotScore, ArenaScore::StageRow(R));
  // Loss can saturate to INT32_MIN, whose negation does not fit in 32 bits, so it is widened
  // before the sign changes.
  s.robot->robotScore = ArenaScore::Add(R, -int64_t{loss});
  engine::Log::Error(fmt::format("挑战成功，玩家增加积分:{}，机器人减少积分{}", gain, loss));
  AnalyticsCounters::CountArenaMark(*s.arena, s.me->robotScore);
  // robotLevel is read before OnChallengeFinish re-ranks the ladder; the place change worked out
  // there needs this old place.
  OnChallengeFinish(std::make_shared<BattlePanel_PVP_SuccessData>(true, gain, s.me->robotLevel));
  ForceFlashMatchItemList();
}

void ArenaLadder::OnArenaChanllengeFail() {
  Sides s;
  if (!Challenge(s)) return;
  const int32_t P = s.me->robotScore, R = s.robot->robotScore;
  const int32_t loss = ArenaScore::Loss(int64_t{R} - P, ArenaScore::StageRow(P));
  s.me->robotScore = ArenaScore::Add(P, -int64_t{loss});
  // The player's score has already dropped here, so the robot's diff is wider than the one behind
  // the loss. If the player fell from 1000 to 995 against 1100, the diff is 105, not 100.
  const int32_t gain = ArenaScore::Gain(int64_t{R} - s.me->robotScore, ArenaScore::StageRow(R));
  s.robot->robotScore = ArenaScore::Add(R, gain);
  engine::Log::Error(fmt::format("挑战失败，玩家减少积分:{}，机器人增加积分{}", loss, gain));
  OnChallengeFinish(std::make_shared<BattlePanel_PVP_SuccessData>(false, loss, s.me->robotLevel));
}

void ArenaLadder::OnChallengeFinish(const std::shared_ptr<BattlePanel_PVP_SuccessData>& succPanelData) {
  ArenaRankData* arena = Active();
  const ArenaRobotData* me = PlayerArenaData();
  if (!arena || !me || !succPanelData) return;
  // Ranking comes first because the refresh choice and the place change below both read the
  // player's new place.
  ArenaRankData::RankLadder(arena->arenaRobotDataList);
  if (BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) {
    // Place 79 redraws the whole list, place 80 just the player's row.
    if (me->robotLevel < kRefreshAllAbove) ladder->FlashAllItem();
    else ladder->FlashPlayerItem();
  }
  // Until this line the field holds the old place; afterwards it holds new minus old, so moving
  // from 50 to 45 gives -5. Running it twice on the same data would spoil the value.
  succPanelData->playerAddRanding = me->robotLevel - succPanelData->playerAddRanding;
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>(std::make_shared<BattlePanel_PVP_MainData>(true));
  FunctionMerge::ShowUI<BattlePanel_PVP_Success>(succPanelData);
}

}  // namespace Korvel
