#include "game/save/SaveMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/Runtime.h"
#include "engine/time/Timer.h"
#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/CoverPanel.h"
#include "game/store/OfflineRewardsPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

int32_t ClampToInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v); }

// The most days of drift an absence catches up: a saved stamp may lie any
// time back (up to some 24,855 days) and each drift walks the whole ladder,
// so an absence of more than a year drifts the robots as a year would.
constexpr int64_t kMaxDriftDays = 365;

ArenaRankData* ActiveArena() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->arenaRankData && save->arenaRankData->ArenaRankActive ? save->arenaRankData.get() : nullptr;
}

}  // namespace

void SaveMgr::Init() {
  focusExecute = false;
  engine::Timer::Every(120, [] { SaveGameData(); }, engine::TimeKind::Scaled, this, 60);
  engine::Timer::Every(61, [] { SaveBackUpData(); }, engine::TimeKind::Scaled, this, 12);
}

void SaveMgr::SaveGameData() {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  mgr->SetOfflineTime(-1);
  mgr->SaveData();
}

void SaveMgr::SaveBackUpData() { PlayerDataMgr::Ins()->SaveBackUpData(); }

void SaveMgr::StampArena() {
  if (ArenaRankData* arena = ActiveArena()) arena->lastOfflineTime = GameNow();
}

void SaveMgr::SaveOnLeave() {
  StampArena();
  SaveGameData();
}

void SaveMgr::OnApplicationFocus(bool focus) {
  if (!focus) {
    // The stamps and the write are made by the player data manager, which
    // lives in every scene (SaveOnLeave).
    OnLostFocus_WQ();
    return;
  }
  if (GameEntry::IsLoadingScene()) return;
  OnFocus_WQ();
  ShowOfflinePanel();
}

void SaveMgr::OnLostFocus_WQ() {
  StampArena();
  focusExecute = false;
}

void SaveMgr::OnFocus_WQ() {
  if (focusExecute) return;
  focusExecute = true;
  HandleArena();
}

void SaveMgr::DoubleCheckOfflineTime() { OnFocus_WQ(); }

void SaveMgr::CaculatRankSystemOffline() {
  focusExecute = true;
  HandleArena();
}

OfflineRewardsPanel* SaveMgr::OfflinePanel() {
  if (!offlinePanel_) offlinePanel_ = FunctionMerge::GetUI<OfflineRewardsPanel>();
  return offlinePanel_.get();
}

void SaveMgr::ShowOfflinePanel() {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (!mgr->data) return;
  if (mgr->data->curChapter == 1 && mgr->GetCurGuideRate() < 6) return;
  const int away = TimeHelp::TimeDuration(TimeHelp::Now(), mgr->GetOfflineTime(-1), INT_MAX);
  if (away < Const_DataGetter::Data().AFKDuration) return;
  if (FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>()) {
    if (OfflineRewardsPanel* panel = OfflinePanel()) panel->AgainShow();
    return;
  }
  FunctionMerge::ShowUI<CoverPanel>();
  engine::Timer::After(0.2f, [this] { OpenOfflineUI(); }, engine::TimeKind::Scaled, this);
}

void SaveMgr::OpenOfflineUI() {
  FunctionMerge::HideUI<CoverPanel>();
  if (PlayerDataMgr::Ins()->GetCurGuideRate() <= 5) return;
  if (FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>()) {
    if (OfflineRewardsPanel* panel = OfflinePanel()) panel->AgainShow();
  } else {
    FunctionMerge::ShowUI<OfflineRewardsPanel>();
  }
}

void SaveMgr::HandleArena() {
  ArenaRankData* a = ActiveArena();
  if (!a) return;
  // Back from an absence the card may have lapsed meanwhile: a new day's challenges go by the card in force now.
  PlayerDataMgr::Ins()->ExpireLapsedMonthlyCard();
  const AppConst_Property& k = Const_DataGetter::Data();
  const DateTime now = TimeHelp::Now();
  const DateTime last = a->lastOfflineTime.ToTimePoint();
  const int b = TimeHelp::TimeDuration(now, last, INT_MAX);
  const bool same = TimeHelp::IsSameDate(last);

  a->DailyRewardTime = ClampToInt(int64_t{a->DailyRewardTime} - b);
  if (a->DailyRewardTime <= 0 || !same) {
    a->CanGetDailyReward = true;
    a->DailyRewardTime = TimeHelp::GetCurrdayLeftSecond();
  }
  a->CompetitionSeasonTime = ClampToInt(int64_t{a->CompetitionSeasonTime} - b);
  if (a->CompetitionSeasonTime <= 0) {
    // The next season runs to the end of the day ArenaSeasonEnd - 1 days on,
    // as the arena clock starts it; the absence is counted once only.
    a->CanGetSeasonReward = true;
    a->CompetitionSeasonTime = ClampToInt(TimeHelp::GetCurrdayLeftSecond() + (int64_t{k.ArenaSeasonEnd} - 1) * 86400);
  }

  if (same) {
    a->robotUpdateTime = ClampToInt(int64_t{a->robotUpdateTime} + b);
    const int64_t period = int64_t{k.ArenaBotRefreshTime} * 60;
    const int64_t due = period > 0 ? a->robotUpdateTime / period : 0;
    const int64_t n = std::min<int64_t>(int64_t{k.ArenaBotResets} - a->robotUpdateCount, due);
    if (n > 0) {
      ArenaLadder::Arena_UpdateRobots(n);
      a->robotUpdateCount = ClampToInt(a->robotUpdateCount + n);
      a->robotUpdateTime = ClampToInt(a->robotUpdateTime - n * period);
    }
  } else {
    a->ChallengeCount = k.ArenaAttempts + (PlayerDataMgr::Ins()->GetMonthlyCard() ? k.ArenaVipBonusChallenges : 0);
    const int64_t d = b / 86400;
    if (d >= 1) {
      const int64_t refreshes =
          std::min(d * k.ArenaBotResets - a->robotUpdateCount, kMaxDriftDays * std::max<int64_t>(k.ArenaBotResets, 0));
      ArenaLadder::Arena_UpdateRobots(refreshes);
      engine::Log::Error(fmt::format("竞技场机器人更新次数：{}", refreshes));
    }
    // A new date starts a new count of drifts, whole day away or not.
    a->robotUpdateCount = 0;
    a->lastOfflineTime = GameNow();
  }
  LaterHandleArenaPanelFlash();
}

void SaveMgr::LaterHandleArenaPanelFlash() {
  engine::Timer::After(1.0f, [] {
    if (auto* panel = FunctionMerge::GetUI<BattlePanel_PVP_Main>(); panel && FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Main>())
      panel->FlashTickCount();
  }, engine::TimeKind::Scaled, this);
}

}  // namespace Korvel
