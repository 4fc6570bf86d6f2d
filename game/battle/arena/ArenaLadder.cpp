// The arena's kept entries, tickets, the player's ladder power, the unlock
// and the home screen's arena dot.
#include "game/battle/arena/ArenaLadder.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// Entries kept across calls. The player's entry is kept with the record it
// was found in, so that another record finds its own.
struct Kept {
  // Compared by address only and not read through, to tell whether the kept player entry came from
  // the record now in the save.
  const ArenaRankData* ladder = nullptr;
  Shared<ArenaRobotData> player;
  Shared<ArenaRobotData> match;
};
Kept& KeptEntries() { return engine::Runtime::Get().Extension<Kept>(); }

// Null both without a save and with a save that has no arena record yet. It ignores the unlock
// flag, which Active() tests on top.
ArenaRankData* SavedArena() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->arenaRankData.get() : nullptr;
}
}  // namespace

ArenaRankData* ArenaLadder::Active() {
  ArenaRankData* arena = SavedArena();
  return arena && arena->ArenaRankActive ? arena : nullptr;
}

ArenaRobotData* ArenaLadder::PlayerArenaData() {
  const ArenaRankData* ladder = SavedArena();
  Kept& kept = KeptEntries();
  // Only a found entry short-cuts the search. A ladder without a player entry is walked again at
  // each call.
  if (kept.ladder == ladder && kept.player) return kept.player.get();
  // Dropped before the search, so a record with no player entry gives null and not the entry of
  // the record before it.
  kept.player.reset();
  kept.ladder = ladder;
  if (!ladder) return nullptr;
  for (const Shared<ArenaRobotData>& e : ladder->arenaRobotDataList)
    if (e && e->isPlayer) {
      // The entry is shared with the ladder, so a write through the returned pointer, such as the
      // one in OnArenaPowerChange, changes the saved ladder.
      kept.player = e;
      break;
    }
  return kept.player.get();
}

// This drops the chosen opponent along with the player's entry, so GetSelectEnemyFightPower gives
// 0 until another opponent is set.
void ArenaLadder::ForgetEntries() { KeptEntries() = {}; }

const Shared<ArenaRobotData>& ArenaLadder::GetMatchRobotData() { return KeptEntries().match; }

void ArenaLadder::SetMatchRobotData(Shared<ArenaRobotData> robotData) { KeptEntries().match = std::move(robotData); }

int32_t ArenaLadder::GetSelectEnemyFightPower() {
  const Shared<ArenaRobotData>& robot = GetMatchRobotData();
  return robot ? robot->robotPower : 0;
}

void ArenaLadder::AddArenaTick(int32_t tickCount) {
  if (tickCount < 0) engine::Log::Error("调用错误，此处只能增加");
  // Tickets go through SavedArena and not Active(), so they are counted even while the arena is
  // still locked.
  if (ArenaRankData* arena = SavedArena()) arena->ChallengeCount = ArenaScore::Add(arena->ChallengeCount, tickCount);
}

// The amount is widened before its sign is turned, because the negative of INT32_MIN, 2147483648,
// does not fit in an int32_t.
void ArenaLadder::ReduceArenaTick(int32_t tickCount) {
  if (ArenaRankData* arena = SavedArena())
    arena->ChallengeCount = ArenaScore::Add(arena->ChallengeCount, -int64_t{tickCount});
}

void ArenaLadder::OnArenaPowerChange() {
  if (!Active()) return;
  ArenaRobotData* me = PlayerArenaData();
  if (!me) return;
  // The ladder is ordered by score alone, so a new power moves no place: nothing is ranked again
  // and only the player's own item is refreshed.
  me->robotPower = SaturateToInt(PlayerDataMgr::Ins()->GetArenaTeamPower());
  if (BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) ladder->FlashPlayerItem();
}

void ArenaLadder::CheckArenaUnlock() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.data) return;
  if (mgr.CheckGuideRate(GuideStep::unlockArena)) return;
  const auto& queue = GuideMgr::triggerGuideQue();
  if (std::any_of(queue.begin(), queue.end(), [](const GuideQueue& q) { return q.guideStep == GuideStep::unlockArena; }))
    return;
  const AppConst_Property& k = Const_DataGetter::Data();
  const NetList<Box<ShopRoomSave>>* rooms = mgr.GetAllShopRoomData(-1);
  // A missing or null room list counts as zero rooms.
  const int roomCount = rooms && !rooms->IsNull() ? rooms->Count() : 0;
  if (roomCount < k.ArenaFloorsUnlocked || mgr.GetAllHeroicRoleSave().Count() < k.ArenaUnlockHeroCount) return;
  OnArenaRankSystemActive();
  if (HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>()) {
    home->SetTowerBtnAndArenBtnState();
    GlobalFunction::Ins()->ShowUnlockTip(EActiveType::Arena);
  }
}

void ArenaLadder::OnArenaRankSystemActive() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save) return;
  if (!save->arenaRankData) save->arenaRankData = Box<ArenaRankData>::Make(0);
  ArenaRankData& arena = *save->arenaRankData;
  // A repeated call must end here, or Init would run again on a ladder already in use.
  if (arena.ArenaRankActive) return;
  arena.Init();
  arena.ArenaRankActive = true;
  // A ladder built anew leaves no kept entry of the old one.
  ForgetEntries();
}

bool ArenaLadder::CheckActivePanel_ArenaRedPoint() {
  const ArenaRankData* arena = Active();
  return arena && (arena->CanGetDailyReward || arena->CanGetSeasonReward);
}

}  // namespace Korvel
