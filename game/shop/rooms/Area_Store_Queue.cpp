/*
 * Runs one room's waiting line, from the walk to the check point to a seat in the room or a
 * departure. ToCheckPos passes CheckQueue as the arrival callback; CheckQueue appends the customer
 * to _inQueueAiList and calls ToQueuePos, which tries the room before the place. Both exit events
 * lower QueueCount_cur and drop the customer from the list together, because capacity is judged by
 * the count and free places by the list. Init has to run first, since it sets the room, the points
 * and the limit of three.
 */
#include "game/shop/rooms/Area_Store_Queue.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

// Turned-away customers are published at most once a minute.
constexpr float kLossPublishInterval = 60.0f;

// False when the customer has no bubble UI; QueueOutTime relies on this result to decide whether
// the customer leaves.
bool ShowBubble(AiMove_Base* ai, BubbleType type, int32_t roomId) {
  AiUISet* ui = ai->aiBase_Col.get();
  return ui && ui->ShowBubble(type, roomId);
}

}  // namespace

// Without a room the index falls back to 0, so RoomId() gives 1.
int32_t Area_Store_Queue::RoomIndex() const { return shopRoom ? shopRoom->index : 0; }

void Area_Store_Queue::Init() {
  engine::Transform* t = transform();
  engine::Transform* parent = t->parent();
  shopRoom = parent ? parent->GetComponent<Area_Store>() : nullptr;
  _inQueueAiList.clear();
  lastAi = nullptr;
  queueTime = 0;
  // A child that is missing leaves a null transform and a zero point, so later code can test the
  // transform.
  auto look = [t](const char* name, engine::Transform*& trans, engine::Vector3& point) {
    trans = t->Find(name);
    point = trans ? trans->position() : engine::Vector3::zero();
  };
  look("LineCheck", lineCheckTrans, lineCheckPoint);
  look("LineCheck2", lineCheck2Trans, lineCheck2Point);
  look("LineCheck3", lineCheck3Trans, lineCheck3Point);
  look("LineCheck4", lineCheck4Trans, lineCheck4Point);
  look("LineCheck5", lineCheck5Trans, lineCheck5Point);
  // Places are taken as the leading children, so the check points have to come after them in the
  // child order.
  int places = t->childCount() - (lineCheckTrans ? 1 : 0) - (lineCheck2Trans ? 1 : 0);
  QueueTransArray.clear();
  QueuePosArray.clear();
  for (int i = 0; i < places; ++i) {
    QueueTransArray.push_back(t->GetChild(i));
    QueuePosArray.push_back(t->GetChild(i)->position());
  }
  // Replaces the header's default of 5 and matches the three places 0, 1 and 2 that FreePlaces
  // hands out.
  QueueCount_max = 3;
  QueueCount_cur = 0;
}

void Area_Store_Queue::ToCheckPos(AiMove_Base* ai) {
  // The walk can outlast this component, so the callback holds a Ref and does nothing once the
  // queue is gone.
  engine::Ref<Area_Store_Queue> self = this;
  auto arrived = [self](AiMove_Base* a) {
    if (Area_Store_Queue* q = self.get()) q->CheckQueue(a);
  };
  const Ai_WarriorBase* battle = ai->ai_Battle.get();
  // A customer that has fought goes straight to the second check point; others walk to the first
  // one and then on to its child 0, if it has one.
  if (battle && battle->isFought) {
    ai->SetAiTarget(lineCheck2Point, arrived);
    return;
  }
  auto points = std::make_shared<std::vector<engine::Vector3>>(std::vector<engine::Vector3>{lineCheckPoint});
  if (lineCheckTrans && lineCheckTrans->childCount() > 0) points->push_back(lineCheckTrans->GetChild(0)->position());
  ai->SetAiTarget(points, arrived);
}

void Area_Store_Queue::CheckQueue(AiMove_Base* ai) {
  Area_Store* room = shopRoom.get();
  if (QueueCount_max - QueueCount_cur <= 0) {
    if (room) {
      ++room->curPopulationLoss;
      const float now = engine::Time::time();
      // The running tally moves to populationLoss and restarts from 0, so the published figure
      // covers only the losses since the last publication.
      if (now - room->populationLossTime > kLossPublishInterval) {
        room->populationLossTime = now;
        room->populationLoss = room->curPopulationLoss;
        room->curPopulationLoss = 0;
      }
    }
    RoomMgrController::Ins()->QuqueIsFull(room ? room->roomType : RoomType::_shopRoom, RoomIndex(), ai);
    ShowBubble(ai, BubbleType::QueueFull_Room, RoomId());
    ai->NotHaveAllWrap();
    return;
  }
  // Read before the customer is appended, so that a queueIndex left over from earlier cannot
  // strike out a place.
  std::vector<int32_t> free = FreePlaces();
  _inQueueAiList.push_back(ai);
  QueueCount_cur = static_cast<int32_t>(_inQueueAiList.size());
  ai->SetIsArrivedCheckPos(true);
  int32_t place = 0;
  if (free.empty())
    engine::Log::Error("排队出错");
  else
    place = free.front();
  ai->SetQueueIndex(place);
  ToQueuePos(ai, place);
}

// Starts from all three places and strikes out those in use: customers on 0 and 2 leave {1}. The
// order stays ascending, so front() is the lowest free place.
std::vector<int32_t> Area_Store_Queue::FreePlaces() {
  checkQueuLine = {0, 1, 2};
  for (const auto& queued : _inQueueAiList) {
    if (!queued) continue;
    std::erase(checkQueuLine, queued->queueIndex);
  }
  return checkQueuLine;
}

bool Area_Store_Queue::MoveToRoom(AiMove_Base* ai) {
  return RoomMgrController::Ins()->MoveTo_Room(shopRoom ? shopRoom->roomType : RoomType::_shopRoom, RoomIndex(), ai);
}

// The customer must already be in the list, because getting into the room at once goes through
// FirstQueueAiExitEvent, which lowers the count and removes it.
void Area_Store_Queue::ToQueuePos(AiMove_Base* ai, int32_t place) {
  if (MoveToRoom(ai)) {
    FirstQueueAiExitEvent(ai);
    return;
  }
  if (place < 0 || place >= static_cast<int32_t>(QueuePosArray.size())) {
    engine::Log::Error("错误");
    return;
  }
  const engine::Vector3 at = QueuePosArray[static_cast<size_t>(place)];
  // Odd room ids face 90 degrees and even ones -90: index 0 is id 1 and gives 90, index 1 is id 2
  // and gives -90.
  const float yaw = RoomId() % 2 == 1 ? 90.0f : -90.0f;
  // Position and yaw are captured by value, so arrival does not need the queue. The rotation is
  // set last and so has the final word here.
  ai->SetAiTarget(at, [at, yaw](AiMove_Base* a) {
    a->transform()->setPosition(at);
    a->SetAiDir();
    a->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
  });
}

// Touches only the list; callers lower QueueCount_cur themselves.
void Area_Store_Queue::RemoveFromQueue(AiMove_Base* ai) {
  std::erase_if(_inQueueAiList, [ai](const engine::Ref<AiMove_Base>& r) { return r.get() == ai; });
}

// The customer is removed before LateMoveInNext runs, so its place already counts as free when the
// next one is moved up.
void Area_Store_Queue::FirstQueueAiExitEvent(AiMove_Base* ai) {
  --QueueCount_cur;
  RemoveFromQueue(ai);
  ai->SetIsArrivedCheckPos(false);
  LateMoveInNext();
}

// Moves only the customer on place 2. With places 1 and 2 taken, place 0 is free and the customer
// on 2 goes there, while the one on 1 stays. ToQueuePos may let it into the room and call back
// here; each such round lowers the count, so the chain ends.
void Area_Store_Queue::LateMoveInNext() {
  if (QueueCount_cur <= 0) return;
  AiMove_Base* next = nullptr;
  const size_t n = std::min(static_cast<size_t>(QueueCount_cur), _inQueueAiList.size());
  for (size_t i = 0; i < n; ++i) {
    AiMove_Base* c = _inQueueAiList[i].get();
    if (c && c->queueIndex == 2 && c->GetIsArrivedCheckPos()) {
      next = c;
      break;
    }
  }
  if (!next) return;
  std::vector<int32_t> free = FreePlaces();
  if (!free.empty() && next->queueIndex >= 0) {
    next->SetQueueIndex(free.front());
    ToQueuePos(next, free.front());
  } else {
    next->SetQueueIndex(0);
    engine::Log::Error("排队出错");
  }
}

// Seats count from 1 and places from 0, so seat 1 prefers the customer on place 0. If that
// customer cannot enter, the earliest arrival is tried.
void Area_Store_Queue::FristAiQueueGoToRoom(int32_t /*roomIndex*/, int32_t seat) {
  if (_inQueueAiList.empty()) return;
  if (seat > 0 && _inQueueAiList.size() > 1) {
    // A copy: a customer that gets in leaves the list.
    const auto queued = _inQueueAiList;
    for (const auto& r : queued) {
      AiMove_Base* c = r.get();
      if (c && c->queueIndex + 1 == seat && MoveToRoom(c)) {
        FirstQueueAiExitEvent(c);
        return;
      }
    }
  }
  AiMove_Base* head = _inQueueAiList.front().get();
  if (head && MoveToRoom(head)) FirstQueueAiExitEvent(head);
}

void Area_Store_Queue::QueueOutTime() {
  if (_inQueueAiList.size() <= 2) {
    lastAi = nullptr;
    queueTime = 0;
    return;
  }
  AiMove_Base* last = _inQueueAiList.back().get();
  // A change of last customer restarts the clock, so nobody inherits the time another one waited.
  if (last != lastAi.get() || !last) {
    queueTime = 0;
    lastAi = last;
    return;
  }
  queueTime += HeroicBattleMgr::deltaTime();
  if (queueTime < Const_DataGetter::Data().QueuePopTime) return;
  bool leaves = false;
  // With free goods the clock keeps its value, so a bubble that fails to show is tried again on
  // the next update. The other case resets it and waits the whole period again.
  if (shopRoom && shopRoom->HasFreeGoods()) {
    leaves = ShowBubble(last, BubbleType::QueueTimeout_Room, RoomId());
  } else {
    leaves = ShowBubble(last, BubbleType::low_transaction_speed, RoomId());
    queueTime = 0;
  }
  if (!leaves) return;
  last->curChoseGoods.reset();
  last->curChoseGoods_trans = nullptr;
  last->shoppingState = ShoppingState::toExit;
  AiExitEvent_QueueTimeOut(last);
  lastAi = nullptr;
}

// Unlike FirstQueueAiExitEvent this moves nobody up, since the customer comes off the end of the
// list.
void Area_Store_Queue::AiExitEvent_QueueTimeOut(AiMove_Base* ai) {
  --QueueCount_cur;
  RemoveFromQueue(ai);
  ai->SetIsArrivedCheckPos(false);
  const int32_t roomIndex = RoomIndex();
  auto done = [roomIndex](AiMove_Base* a) { RoomMgrController::Ins()->QuqueIsFull(RoomType::_shopRoom, roomIndex, a); };
  Area_Store_Path* path = shopRoom ? shopRoom->shopRoomPath() : nullptr;
  // With no exit route the closing callback runs at once instead of after the walk.
  if (!path || path->ExitDoorPosArr.empty()) return done(ai);
  ai->SetAiTarget(std::make_shared<std::vector<engine::Vector3>>(path->ExitDoorPosArr), done);
}

}  // namespace Korvel
