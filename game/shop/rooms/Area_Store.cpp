/*
 * Runs one shop room: its lock state, its customers at the desk and its workers. Init comes first,
 * since it derives the id from the index and finds the queue and path objects that the other
 * methods use. SetState shows or removes the marker of a room that can be bought. Queue calls are
 * passed on to the room's queue, and leaving a seat goes to RoomMgrController. The worker methods
 * fill waiterList and ForgeList, whose sizes decide whether a worker number is new.
 */
#include "game/shop/rooms/Area_Store.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/save/PlayerDataMgr.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/Area_Store_Queue.h"
#include "game/shop/rooms/WaitOpen.h"

namespace Korvel {

void Area_Store::Init(RoomState state, int32_t idx) {
  curMaxSit = 3;
  roomType = RoomType::_shopRoom;
  waiterList.clear();
  ForgeList.clear();
  volumeWood_Delivery.clear();
  index = idx;
  // The index counts from 0 and serves arrays; the id counts from 1 and serves the save and the
  // room table. Index 2 is id 3.
  id = idx + 1;
  engine::Transform* t = transform();
  // Parts are found by child position: 0 holds the queue, 1 the path, 2 the box. References
  // already set are kept.
  if (!queueLine && t->childCount() > 0) queueLine = t->GetChild(0)->GetComponent<Area_Store_Queue>();
  if (!_roomPath && t->childCount() > 1) _roomPath = t->GetChild(1)->GetComponent<Area_Store_Path>();
  curGoodsData = {};
  curGoodsNum = 0;
  if (Area_Store_Queue* q = queueLine.get()) q->Init();
  if (Area_Store_Path* p = _roomPath.get()) p->Init(index);
  // SetState ignores a state equal to the current one, so a room set up again must go back to
  // locked first. The id and path are needed by then, as SetState reads both.
  roomState = RoomState::_lock;
  SetState(state);
  WarehouseConst_Proper = &WarehouseConst_DataGetter::GetDataByIndex(0);
  shopRoomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(id, -1);
  roomBase_proper = &StoreBasicInfo_DataGetter::GetDataByID(id);
  boxCollider = t->childCount() > 2 ? t->GetChild(2)->gameObject() : nullptr;
  // A room without a save entry ends here with its box switched off; the steps below read
  // shopRoomSave.
  if (!shopRoomSave) {
    if (engine::GameObject* box = boxCollider.get()) box->SetActive(false);
    return;
  }
  LoadStock();
  if (PlayerDataMgr::Ins()->GetHeroicRoleSave(roomBase_proper->CharacterID)) CreateRole(roomBase_proper->CharacterID);
  // Entry 4 is the fifth, so the length must be above 4 before it is read.
  if (shopRoomSave->skillLv.Length() > 4 && shopRoomSave->skillLv[4] > 0) ShowSpectProb();
  ShowWoodCounter();
}

void Area_Store::SetState(RoomState s) {
  if (s == roomState) return;
  roomState = s;
  if (s == RoomState::_open) {
    if (WaitOpen* marker = waitOpen.get()) FunctionMerge::Despawn(marker->gameObject());
    // Dropping the reference makes a later wait state spawn a new marker.
    waitOpen.reset();
    return;
  }
  if (s != RoomState::_waitUnlock) return;
  // Only the next room to buy, below the scene level, whose boss box was taken.
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  const auto* rooms = save->GetAllShopRoomData(-1);
  const GameSceneLevel* level = save->GetGameSceneLevelSave(-1);
  const int owned = rooms ? rooms->Count() : 0;
  const bool boxTaken = level && index >= 0 && index < level->bossBox.Length() && level->bossBox[index];
  // With two rooms owned, only id 3 passes, and only if the scene level is at least 4 and
  // bossBox[2] is set.
  if (!(id < save->GetGameSceneLevel(-1) && id == owned + 1 && boxTaken)) {
    // Back to locked, so that a later call with the wait state is not dropped as unchanged and
    // checks the conditions again.
    roomState = RoomState::_lock;
    return;
  }
  if (!waitOpen) {
    engine::GameObject* marker = FunctionMerge::Spawn("WaitOpen");
    waitOpen = marker ? marker->GetComponent<WaitOpen>() : nullptr;
  }
  WaitOpen* marker = waitOpen.get();
  if (!marker) return;
  marker->gameObject()->SetActive(true);
  marker->InitWaitOpen(index);
  engine::Transform* m = marker->transform();
  // Without a path or its waitopen point the marker stays where it was.
  if (const Area_Store_Path* path = _roomPath.get(); path && path->waitopen) m->setPosition(path->waitopen->position());
  m->setLocalScale(engine::Vector3::one());
  m->setRotation(engine::Quaternion::identity());
}

void Area_Store::CustomerOnDesk(AiMove_Base* ai) {
  // Even and odd rooms face opposite ways: index 2 gives 90 degrees about the vertical axis, index
  // 3 gives -90.
  ai->transform()->setRotation(engine::Quaternion::Euler(0, index % 2 == 0 ? 90.0f : -90.0f, 0));
  ai->shoppingState = ShoppingState::onDesk;
  if (ai->MeleeWarr) ai->SetAiState(AiState::idle4);
  // Runs after the possible change to idle4, so the animator is given the state the customer now
  // has.
  ai->SetAiAnimator(ai->aiState);
  // An earlier choice is cleared before CheckGood runs for this visit to the desk.
  ai->curChoseGoods.reset();
  CheckGood(ai);
  if (AiUISet* ui = ai->aiBase_Col.get()) ui->ShowEmj_NotWeaps();
}

void Area_Store::CheckQueueLine(AiMove_Base* ai) {
  if (Area_Store_Queue* q = queueLine.get()) q->ToCheckPos(ai);
}

void Area_Store::Prepare_OutRoom(int32_t seat) { RoomMgrController::Ins()->Prepare_OutRoom(roomType, index, seat); }

void Area_Store::FristAiQueueGoToRoom(int32_t roomIndex, int32_t seat) {
  if (Area_Store_Queue* q = queueLine.get()) q->FristAiQueueGoToRoom(roomIndex, seat);
}

bool Area_Store::HasFreeGoods() const {
  for (const auto& goods : curGoodsData)
    if (goods && goods->level > 0 && !goods->ai) return true;
  return false;
}

namespace {

// A worker from the pool with its model under it; none without the templates.
template <class Worker>
Worker* SpawnWorker(const char* root, const std::string& modelName, engine::Transform*& model) {
  engine::GameObject* g = FunctionMerge::Spawn(root);
  Worker* worker = g ? g->GetComponent<Worker>() : nullptr;
  engine::GameObject* m = worker ? FunctionMerge::Spawn(modelName, g->transform()) : nullptr;
  if (!m) {
    // The root came out but the worker component or the model did not, so the root goes back and
    // the caller's model pointer stays untouched.
    if (g) FunctionMerge::Despawn(g);
    return nullptr;
  }
  // Places the model at the worker's own origin, whatever local position it came with.
  m->transform()->setLocalPosition(engine::Vector3::zero());
  m->transform()->setLocalScale(engine::Vector3::one());
  model = m->transform();
  return worker;
}

}  // namespace

AIWaiter_Clerk* Area_Store::CreateWorker_Waiter(int32_t n, bool playEff) {
  // Worker numbers count from 0, so a number below the list size stands for a clerk already made:
  // with two clerks, 0 and 1 are refused and 2 goes on.
  if (n < static_cast<int32_t>(waiterList.size())) return nullptr;
  std::vector<int32_t> free{0, 1, 2};
  for (const auto& w : waiterList)
    if (w) std::erase(free, w->curDeskIndex);
  // Three desks, so three clerks at most.
  if (free.empty()) return nullptr;
  engine::Transform* model = nullptr;
  auto* clerk = SpawnWorker<AIWaiter_Clerk>("AI_Basic_Waiter", "hamal_1001", model);
  if (!clerk) return nullptr;
  // The upper bound is excluded, so the draw is a valid position in the list. With desk 1 taken,
  // free is {0, 2}, and a draw of 1 gives desk 2.
  const int32_t desk = free[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(free.size())))];
  const Area_Store_Path* path = _roomPath.get();
  if (path && desk < static_cast<int32_t>(path->workerPos.size()))
    clerk->transform()->setPosition(path->workerPos[static_cast<size_t>(desk)]->position());
  clerk->OnInit(this, model, n);
  clerk->BeginWoker(playEff);
  // The next call reads this to strike the desk from its free list.
  clerk->curDeskIndex = desk;
  waiterList.push_back(clerk);
  return clerk;
}

void Area_Store::CreateWorker_forge(int32_t n) {
  // The same rule as for clerks: a number below the list size is already filled, so repeated calls
  // add nobody.
  if (n < static_cast<int32_t>(ForgeList.size())) return;
  if (Area_Store_LvCol* looks = shopLevelCol()) looks->UnlockForge();
  // Even ids come first, then the one special odd id: 4 gives worker_1002, 7 gives worker_1004 and
  // 5 gives worker_1001.
  const char* modelName = id % 2 == 0 ? "worker_1002" : id == 7 ? "worker_1004" : "worker_1001";
  engine::Transform* model = nullptr;
  auto* forger = SpawnWorker<AIWaiter_Forger>("AI_Basic_Forge", modelName, model);
  if (!forger) return;
  const Area_Store_Path* path = _roomPath.get();
  // Forger n stands at the first point of group n. The group must exist and hold a point before
  // front() is used; otherwise the forger stays where it was spawned.
  if (path && n < static_cast<int32_t>(path->forgingPos.size()) && !path->forgingPos[static_cast<size_t>(n)].empty())
    forger->transform()->setPosition(path->forgingPos[static_cast<size_t>(n)].front()->position());
  forger->OnInit(this, model, n);
  ForgeList.push_back(forger);
}

}  // namespace Korvel
