// Buying rooms, passing level changes on and the shop speed-up.
#include "engine/math/Quaternion.h"
#include "engine/time/Timer.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/wild/WildResourceMgr.h"

namespace Korvel {

// The save is updated first, because the later steps count the owned rooms from it:
// CheckBattleRoom then drops the marker of the bought position, and the city wall moves to the
// last owned room.
void Area_Store_Mgr::UnlockRoom(int index) {
  Area_Store* r = RoomAt(index);
  if (!r) {
    engine::Log::Error("解锁房间有误");
    return;
  }
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  save->UnlockRoom(index + 1, -1);
  r->SetState(RoomState::_open);
  r->UnlockRoom();
  // The next room becomes buyable once its own fight is behind the player, the same test
  // CheckBattleRoom applies to its position. After buying room 2, scene level 5 opens room 3 for
  // sale (4 < 5), while level 4 does not, as room 3 is still the fight.
  if (index <= 6 && index + 2 < save->GetGameSceneLevel(-1))
    if (Area_Store* next = RoomAt(index + 1)) next->SetState(RoomState::_waitUnlock);
  const Area_Store_Path* path = r->shopRoomPath();
  if (path && path->waitopen)
    FunctionMerge::Spawn("UnlockRoom", path->waitopen->position(), [](engine::GameObject* eff) {
      eff->transform()->setRotation(engine::Quaternion::Euler(0, -90, 0));
    });
  FunctionMerge::PlayMusicEff(MusicEffType::M_unlockRoom);
  GlobalFunction::Ins()->OnShopUnlock(index + 1);
  WildResourceMgr::Ins()->UnlockWildRes(index);
  Area_Store_LvMgr::Ins()->CheckBattleRoom();
  // The count already includes the new room, so with three owned rooms the wall is set for index
  // 2.
  MapUnlockMgr::Ins()->SetCityWallPos(OwnedRoomCount() - 1);
  if (index == 1) RoomMgrController::Ins()->RefreshFlag();
}

// The owned count doubles as the index of the first room not owned. When all rooms are owned,
// RoomAt finds none and just the markers are checked.
void Area_Store_Mgr::SetWaitUnlockRoom() {
  if (Area_Store* next = RoomAt(OwnedRoomCount())) next->SetState(RoomState::_waitUnlock);
  Area_Store_LvMgr::Ins()->CheckBattleRoom();
}

void Area_Store_Mgr::WaitOneSoundsUnlockRoom() {
  // The owned count is read when the timer fires, not when it is set, so a purchase in between is
  // taken into account.
  engine::Timer::After(0.3f, [this] { SetWaitUnlockRoom(); }, engine::TimeKind::Scaled, this);
}

// Shared by the level calls below: a wrong index is logged here, and the callers then do nothing.
Area_Store* Area_Store_Mgr::LevelTarget(int index) const {
  Area_Store* r = RoomAt(index);
  if (!r) engine::Log::Error("房间升级有误");
  return r;
}

void Area_Store_Mgr::UpdateRoomLevel(int index) {
  if (Area_Store* r = LevelTarget(index)) r->UpdateRoomLevel();
}

void Area_Store_Mgr::UpdateRoomModel(int index) {
  if (Area_Store* r = LevelTarget(index))
    if (Area_Store_LvCol* looks = r->shopLevelCol()) looks->UpdateRoom();
}

void Area_Store_Mgr::UpdateWeaopLevel(int index) {
  if (Area_Store* r = LevelTarget(index)) r->UpdateWeaopLevel();
}

namespace {

// Each running service bar of the room's customers, then each forger.
template <class BarStep, class ForgerStep>
void EachRoom(const std::vector<engine::Ref<Area_Store>>& rooms, BarStep bar, ForgerStep forger) {
  // Rooms, customers and forgers are held by references that can be empty, so each is tested
  // before use. A customer counts just while its service bar is running, whereas forgers are
  // passed on whether or not they are forging.
  for (const auto& room : rooms) {
    Area_Store* r = room.get();
    if (!r) continue;
    if (Area_Store_Path* path = r->shopRoomPath())
      for (const auto& entry : path->StudyingList) {
        AiMove_Base* c = entry.get();
        AiUISet* ui = c ? c->aiBase_Col.get() : nullptr;
        if (AiBubble* b = ui ? ui->_aiBubble.get() : nullptr; b && b->m_CDing) bar(*b);
      }
    for (const auto& f : r->ForgeList)
      if (AIWaiter_Forger* w = f.get()) forger(*w);
  }
}

}  // namespace

void Area_Store_Mgr::UpSpeedShopRoom() {
  EachRoom(room, [](AiBubble& b) { b.AddSpeed(); }, [](AIWaiter_Forger& f) { f.AddSpeed(); });
}

// Walks the rooms afresh, so the end reaches the bars running at this moment, which need not be
// the ones that were sped up.
void Area_Store_Mgr::UpSpeedShopRoomOver() {
  EachRoom(room, [](AiBubble& b) { b.AddSpeedOver(); }, [](AIWaiter_Forger& f) { f.AddSpeedEnd(); });
}

}  // namespace Korvel
