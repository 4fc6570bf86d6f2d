/*
 * Directs customers between rooms, the battle site and the way out of town. After each room
 * ExitDoorOverEvent picks the next owned room of the same column, and when there is none ToCombat
 * sends the customer to the current site. Each walk carries the next step as its callback, and
 * these callbacks look up the manager and the site again on arrival because the site can change
 * meanwhile. goToBattlePath lists those on their way to a fight; Combat removes them. The class
 * also keeps the flag at the door that matches the scene level.
 */
#include "game/shop/ctrl/RoomMgrController.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/util/Log.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/ctrl/ShopAiSystem.h"
#include "game/shop/ctrl/TownCounts.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/Area_Store_Queue.h"
#include "game/shop/rooms/RoomFlag.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/wild/WildResourceMgr.h"

namespace Korvel {

namespace {

int32_t SceneLevel() { return PlayerDataMgr::Ins()->GetGameSceneLevel(-1); }

Area_Store_Path* PathOf(int32_t roomIndex) {
  Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  return room ? room->shopRoomPath() : nullptr;
}

bool HasFought(const AiMove_Base* ai) {
  // A customer without a battle part counts as one that has not fought.
  const Ai_WarriorBase* battle = ai->ai_Battle.get();
  return battle && battle->isFought;
}

// A walk along a list of nodes; an empty list goes on at once.
void Walk(AiMove_Base* ai, const AiMove_Base::NodeList& route, AiMove_Base::Callback then) {
  // With an empty route the callback runs inside this call, so callers do nothing more with the
  // customer afterwards.
  if (route.empty()) return then(ai);
  ai->SetAiTarget(route, std::move(then));
}

// A one-point walk to the last node of a list; an empty list goes on at once.
void WalkToLast(AiMove_Base* ai, const AiMove_Base::NodeList& route, AiMove_Base::Callback then) {
  if (route.empty()) return then(ai);
  ai->SetAiTarget(route.back(), std::move(then));
}

void WalkTo(AiMove_Base* ai, engine::Transform* node, AiMove_Base::Callback then) {
  if (!node) return then(ai);
  ai->SetAiTarget(node, std::move(then));
}

// A lasting empty list, so that the two functions below can return a reference even when the room
// has no path.
const AiMove_Base::NodeList kNone;

const AiMove_Base::NodeList& CombatEnter(int32_t roomIndex) {
  Area_Store_Path* path = PathOf(roomIndex);
  return path ? path->combatPatn_Enter : kNone;
}

const AiMove_Base::NodeList& CombatExit(int32_t roomIndex) {
  Area_Store_Path* path = PathOf(roomIndex);
  return path ? path->combatPatn_Exit : kNone;
}

engine::Transform* FinalSitePoint(bool entry, bool melee) {
  // The last site is entry maxGameLevel - 1. Point 0 is for melee and point 1 for archers; a
  // missing site or point gives null, and WalkTo then goes on at once.
  MapCombat* final = BattleSystem::Ins()->RoomCombats[BattleSystem::maxGameLevel - 1].get();
  if (!final) return nullptr;
  const auto& points = entry ? final->in_pos : final->out_pos;
  const size_t k = melee ? 0 : 1;
  return k < points.size() ? points[k].get() : nullptr;
}

void OutOfTown(AiMove_Base* ai) { RouteController::Ins()->OutShopRoom(ai); }

}  // namespace

MapCombat* RoomMgrController::CurrentSite() { return BattleSystem::Ins()->battleTab.get(); }

void RoomMgrController::OnInit() {
  Area_Store_Mgr::Ins()->Init();
  ShopAiSystem::Ins()->OnInit();
  WarehouseMgr::Ins()->OnInit();
  WildResourceMgr::Ins()->OnInit();
  MapUnlockMgr::Ins()->OnInit();
  if (SceneLevel() <= BattleSystem::maxGameLevel - 1) SetFlagPos();
}

int32_t RoomMgrController::RoomLoad(int32_t roomIndex) {
  Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  if (!room) return 0;
  const Area_Store_Path* path = room->shopRoomPath();
  const Area_Store_Queue* queue = room->queueLine.get();
  // Customers inside plus those in the queue; a missing path or queue counts as 0.
  return (path ? path->CurAiCount : 0) + (queue ? static_cast<int32_t>(queue->inQueueAiList().size()) : 0);
}

void RoomMgrController::ExitDoorOverEvent(AiMove_Base* ai) {
  ai->shoppingState = ShoppingState::outRoom;
  if (ai->roomIndex == -1) {
    // A newcomer has no room yet and gets its column here. Archers need room id 2 to be owned and
    // index 1 to be less busy than index 0: loads of 3 and 2 make an archer, 2 and 2 a melee
    // customer.
    const bool ranged = PlayerDataMgr::Ins()->GetShopRoom_ID(2, -1) && RoomLoad(1) < RoomLoad(0);
    ai->MeleeWarr = !ranged;
    CheckQueueLine(ranged ? 1 : 0, ai);
    return;
  }
  // Adding two stays in the column: with three rooms owned, index 0 leads to 2, while index 1
  // would need 3 and goes to combat instead.
  const int32_t next = ai->roomIndex + 2;
  if (next < Area_Store_Mgr::OwnedRoomCount()) {
    CheckQueueLine(next, ai);
    return;
  }
  if (SceneLevel() < BattleSystem::maxGameLevel) {
    ToCombat(ai);
    return;
  }
  // From the last level on, the customer first walks to the entry point for its kind; if there is
  // none, ToCombat follows directly.
  WalkTo(ai, FinalSitePoint(true, ai->MeleeWarr), [](AiMove_Base* a) { Ins()->ToCombat(a); });
}

bool RoomMgrController::CheckQueueLine(int32_t roomIndex, AiMove_Base* ai) {
  if (roomIndex < Area_Store_Mgr::OwnedRoomCount())
    Area_Store_Mgr::Ins()->CheckQueueLine(roomIndex, ai);
  else
    OutOfTown(ai);
  // True on both ways, so the result does not tell whether the customer found a place.
  return true;
}

void RoomMgrController::QuqueIsFull(RoomType roomType, int32_t roomIndex, AiMove_Base* ai) {
  // Set before anything else, because ExitDoorOverEvent counts on from this index: a customer
  // turned away at room 2 tries room 4 next.
  ai->SetRoomIndex(roomIndex);
  if (roomType != RoomType::_shopRoom) return;
  ++TownCounts::Get().turnedAway;
  Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  // Those who have fought, and those refused at the first room of either column, leave town;
  // others skip the full room and carry on from its exit door.
  if (HasFought(ai) || roomIndex <= 1) {
    const Area_Store_Queue* queue = room ? room->queueLine.get() : nullptr;
    WalkTo(ai, queue ? queue->lineCheck4Trans : nullptr, OutOfTown);
    return;
  }
  const Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
  auto next = [](AiMove_Base* a) { Ins()->ExitDoorOverEvent(a); };
  if (!path || path->ExitDoorPosArr.empty()) return next(ai);
  ai->SetAiTarget(path->ExitDoorPosArr.back(), next);
}

bool RoomMgrController::MoveTo_Room(RoomType roomType, int32_t roomIndex, AiMove_Base* ai) {
  return roomType == RoomType::_shopRoom && Area_Store_Mgr::Ins()->GoIntoRoom(roomIndex, ai);
}

void RoomMgrController::Prepare_OutRoom(RoomType roomType, int32_t roomIndex, int32_t sitIndex) {
  if (roomType == RoomType::_shopRoom) Area_Store_Mgr::Ins()->FristAiQueueGoToRoom(roomIndex, sitIndex);
}

void RoomMgrController::ChangAiPath() {
  // Works on a copy, since ExitDoorOverEvent can add to or erase from goToBattlePath through
  // ToCombat and Combat, which would break the loop. Sending walkers back through that choice lets
  // them turn to a room that is owned by now.
  const auto walkers = goToBattlePath;
  for (const auto& w : walkers)
    if (AiMove_Base* ai = w.get()) ExitDoorOverEvent(ai);
}

void RoomMgrController::ForgetWalker(AiMove_Base* ai) {
  // Entries whose customer is gone are dropped in the same sweep.
  std::erase_if(goToBattlePath, [ai](const engine::Ref<AiMove_Base>& r) { return !r || r.get() == ai; });
}

void RoomMgrController::ToCombat(AiMove_Base* ai) {
  // Rerouted customers come through here again, so the check keeps each one listed once.
  if (std::none_of(goToBattlePath.begin(), goToBattlePath.end(), [ai](const auto& r) { return r.get() == ai; }))
    goToBattlePath.push_back(ai);
  const int32_t level = SceneLevel();
  if (level > BattleSystem::maxGameLevel) {
    BattleSystem::Ins()->TransferAiToNextScene(ai);
    return;
  }
  MapCombat* site = CurrentSite();
  if (level == BattleSystem::maxGameLevel || !site) {
    Combat(ai);
    return;
  }
  // Remembers which site the walk is for; CheckCombatRoomIndex compares it on arrival to see
  // whether the site has changed.
  if (Ai_WarriorBase* battle = ai->ai_Battle.get()) battle->battleRoomIndex = site->roomIndex;
  auto check = [](AiMove_Base* a) { Ins()->CheckCombatRoomIndex(a); };
  // A customer leaving room 2 for a site at index 3 is right next to it and walks straight to the
  // last entry point; other combinations follow the whole entry path.
  if (site->roomIndex % 2 == 1 && site->roomIndex == ai->roomIndex + 1)
    WalkToLast(ai, CombatEnter(site->roomIndex), check);
  else
    Walk(ai, CombatEnter(site->roomIndex), check);
}

void RoomMgrController::CheckCombatRoomIndex(AiMove_Base* ai) {
  ForgetWalker(ai);
  MapCombat* site = CurrentSite();
  Ai_WarriorBase* battle = ai->ai_Battle.get();
  // With no site, no battle part or an unchanged site there is nothing to correct, and Combat
  // decides.
  if (!site || !battle || battle->battleRoomIndex == site->roomIndex) {
    Combat(ai);
    return;
  }
  // The site moved on while it walked: back out past the room of the site
  // before, then to the new site.
  battle->battleRoomIndex = site->roomIndex;
  // For a new site at index 4 the detour uses room 3: the first point of its combat exit path,
  // then its last exit door point. A part that is missing is left out.
  const int32_t before = site->roomIndex - 1;
  auto points = std::make_shared<std::vector<engine::Vector3>>();
  if (!CombatExit(before).empty()) points->push_back(CombatExit(before).front()->position());
  if (Area_Store_Path* path = PathOf(before); path && !path->ExitDoorPosArr.empty())
    points->push_back(path->ExitDoorPosArr.back());
  auto onward = [](AiMove_Base* a) {
    // Read afresh because the site may have changed again during the detour; the entry path
    // belongs to the site of this moment.
    MapCombat* now = CurrentSite();
    auto fight = [](AiMove_Base* b) { Ins()->Combat(b); };
    if (SceneLevel() == BattleSystem::maxGameLevel || !now) return fight(a);
    const Ai_WarriorBase* unit = a->ai_Battle.get();
    const int32_t remembered = unit ? unit->battleRoomIndex : now->roomIndex;
    // The remembered index, not the current one, selects the form of the walk: odd goes straight
    // to the last point, even follows the full path.
    if (remembered % 2 == 1)
      WalkToLast(a, CombatEnter(now->roomIndex), fight);
    else
      Walk(a, CombatEnter(now->roomIndex), fight);
  };
  if (points->empty()) return onward(ai);
  ai->SetAiTarget(points, onward);
}

// The last decision on the way to a fight. If the site accepts the customer, it takes over;
// otherwise the customer leaves town, through the final site's exit point at the last level and
// along the site's combat exit path below it. Without a site it leaves at once.
void RoomMgrController::Combat(AiMove_Base* ai) {
  ForgetWalker(ai);
  MapCombat* site = CurrentSite();
  if (site && site->CheckCombat(ai)) {
    site->ToCombat(ai);
    return;
  }
  if (SceneLevel() == BattleSystem::maxGameLevel) {
    WalkTo(ai, FinalSitePoint(false, ai->MeleeWarr), OutOfTown);
    return;
  }
  Walk(ai, site ? CombatExit(site->roomIndex) : kNone, OutOfTown);
}

void RoomMgrController::SetFlagPos() {
  // The first call creates the flag, and the load callback places it; later calls move the
  // existing one or, past the last level, give it back and clear the reference.
  if (!Room_Flag) {
    CreateRoomDoorFlag();
    return;
  }
  // Past the last site there is no fight to mark.
  if (SceneLevel() > BattleSystem::maxGameLevel) {
    FunctionMerge::Despawn(Room_Flag->gameObject());
    Room_Flag = nullptr;
    return;
  }
  PlaceFlag(Room_Flag->gameObject());
}

void RoomMgrController::CreateRoomDoorFlag() {
  if (SceneLevel() > BattleSystem::maxGameLevel) return;
  FunctionMerge::LoadGameobj("flag", [this](engine::GameObject* g) {
    // Stored before PlaceFlag runs, because PlaceFlag refreshes the flag through this member.
    Room_Flag = g->GetComponent<RoomFlag>();
    PlaceFlag(g);
  });
}

void RoomMgrController::PlaceFlag(engine::GameObject* flag) {
  // Scene level 1 uses flag_Pos[0]. Without a usable position the error is logged and the flag
  // stays where it was.
  const int32_t at = SceneLevel() - 1;
  if (at < 0 || at >= static_cast<int32_t>(flag_Pos.size()) || !flag_Pos[static_cast<size_t>(at)]) {
    engine::Log::Error("旗帜位置缺失:" + std::to_string(at));
    return;
  }
  engine::Transform* t = flag->transform();
  t->SetParent(flag_Pos[static_cast<size_t>(at)]->transform(), false);
  // Cleared after the parent change, so the flag sits exactly on its marker with no offset, turn
  // or scale of its own.
  t->setLocalPosition(engine::Vector3::zero());
  t->setLocalRotation(engine::Quaternion::identity());
  t->setLocalScale(engine::Vector3::one());
  if (RoomFlag* f = Room_Flag.get()) f->OnInit();
}

void RoomMgrController::RefreshFlag() {
  // Before the flag has loaded, or after it was removed, the refresh calls do nothing.
  if (RoomFlag* f = Room_Flag.get()) {
    f->OnInit();
    f->SetFlagText_left();
    f->SetFlagText_Right();
  }
}

void RoomMgrController::SetFlagText_left() {
  if (RoomFlag* f = Room_Flag.get()) f->SetFlagText_left();
}

void RoomMgrController::SetFlagText_Right() {
  if (RoomFlag* f = Room_Flag.get()) f->SetFlagText_Right();
}

}  // namespace Korvel
