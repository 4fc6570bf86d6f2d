/*
 * Reads a shop room's layout from its named child groups and runs a customer's stay at a seat.
 * EnterDoor counts the customer in, claims the first free seat and sends it there; on arrival the
 * room is told, and the sale goes on from there. NextComein and Timeout_exit both free the seat
 * first, which lets the queue send the next customer, and then walk the old one out. Init must run
 * before the other calls, as it builds the seat list they index.
 */
#include "game/shop/rooms/Area_Store_Path.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Queue.h"

namespace Korvel {

namespace {

engine::Transform* Child(engine::Transform* t, const char* name) { return t->Find(name); }

// Removes every entry for the customer, compared by address, and leaves the list alone when there
// is none.
template <class List>
void Erase(List& list, AiMove_Base* ai) {
  list.erase(std::remove_if(list.begin(), list.end(), [ai](const auto& r) { return r.get() == ai; }), list.end());
}

}  // namespace

// Keeps the nodes themselves, so their positions are read at the time of use. SetPosArr below
// stores world positions once, and points moved later are not followed.
Area_Store_Path::NodeList Area_Store_Path::SetTransArr(engine::Transform* parent) {
  NodeList out;
  if (!parent) return out;
  for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
  return out;
}

std::vector<engine::Vector3> Area_Store_Path::SetPosArr(engine::Transform* parent) {
  std::vector<engine::Vector3> out;
  for (engine::Transform* t : SetTransArr(parent)) out.push_back(t->position());
  return out;
}

// A group missing from the scene yields an empty list, and a missing single point yields null, so
// users of these fields must test for both. Running it again empties the seats and the customer
// list.
void Area_Store_Path::Init(int32_t index) {
  StudyingList.clear();
  CurAiCount = CurAiCount_UI = 0;
  engine::Transform* t = transform();
  putaway_ToSit = SetTransArr(Child(t, "putaway_ToSit"));
  putaway2_ToSit = SetTransArr(Child(t, "putaway2_ToSit"));
  forge_Pos = SetTransArr(Child(t, "forgePos"));
  Shelf_Pos = SetTransArr(Child(t, "SitPos"));
  sitGoodsPos = SetTransArr(Child(t, "sitGoods"));
  rolePath = SetTransArr(Child(t, "RolePath"));
  middle_pos = Child(t, "middlePos");
  sitPosArr = SetTransArr(Child(t, "SitPoints"));
  EnterDoorPosArr = SetPosArr(Child(t, "EnterDoorPoints"));
  ExitDoorPosArr = SetPosArr(Child(t, "ExitDoorPoints"));
  EnterWarehousePosArr = SetTransArr(Child(t, "EnterWarehousePos"));
  ExitWarehousePosArr = SetTransArr(Child(t, "ExitWarehousePos"));
  WarehousePos = SetTransArr(Child(t, "WarehousePos"));
  workerPos = SetTransArr(Child(t, "WorkerPos"));
  combatPatn_Enter = SetTransArr(Child(t, "combatPatn_Enter"));
  combatPatn_Exit = SetTransArr(Child(t, "combatPatn_Exit"));
  waitopen = Child(t, "waitopen");
  spectProbPos = Child(t, "spectProbPos");
  engine::Transform* parent = t->parent();
  room = parent ? parent->GetComponent<Area_Store>() : nullptr;
  roomIndex = index;
  // One entry per seat point, which can be more than the seats open at the room's current limit.
  isCanComeIn.assign(sitPosArr.size(), nullptr);
  sitDownArr.clear();
  for (engine::Transform* seat : sitPosArr) {
    std::array<engine::Transform*, 3> points{};
    for (int i = 0; i < 3 && i < seat->childCount(); ++i) points[static_cast<size_t>(i)] = seat->GetChild(i);
    sitDownArr.push_back(points);
  }
  forgingPos.clear();
  for (engine::Transform* bench : forge_Pos) forgingPos.push_back(SetTransArr(bench));
}

// EnterDoor and EnterDoorEvent both add the customer, so the check for duplicates keeps it listed
// once.
void Area_Store_Path::AddStudying(AiMove_Base* ai) {
  for (const auto& c : StudyingList)
    if (c.get() == ai) return;
  StudyingList.push_back(ai);
}

// The customer is counted before EnterDoorEvent runs, which relies on the count including it.
// Queue index -1 marks it as no longer queuing.
void Area_Store_Path::EnterDoor(AiMove_Base* ai) {
  ai->shoppingState = ShoppingState::toEnter;
  AddStudying(ai);
  ++CurAiCount;
  ai->inRoom = true;
  ai->SetQueueIndex(-1);
  EnterDoorEvent(ai);
}

void Area_Store_Path::EnterDoorEvent(AiMove_Base* ai) {
  ++CurAiCount_UI;
  const int32_t maxSit = room ? room->curMaxSit : 0;
  // The count includes this customer: with 3 seats the third passes (3 < 3 is false) and a fourth
  // is turned down.
  if (maxSit < CurAiCount) {
    engine::Log::Error("没有空位");
    return;
  }
  // Bounded by the seats open now and by the seat points in the scene. The lowest free seat wins,
  // so with seats 0 and 2 taken the customer gets seat 1.
  for (int32_t s = 0; s < maxSit && s < static_cast<int32_t>(isCanComeIn.size()); ++s) {
    if (isCanComeIn[static_cast<size_t>(s)]) continue;
    isCanComeIn[static_cast<size_t>(s)] = ai;
    AddStudying(ai);
    GoToSit(s, ai);
    return;
  }
  engine::Log::Error("没找到空位");
}

void Area_Store_Path::GoToSit(int32_t seat, AiMove_Base* ai) {
  ai->SetSitIndex(seat);
  if (seat < 0 || seat >= static_cast<int32_t>(sitPosArr.size())) return;
  engine::Transform* point = sitPosArr[static_cast<size_t>(seat)];
  // The walk ends later, when this layout may be gone, so the callback holds a reference it can
  // test instead of a bare pointer.
  engine::Ref<Area_Store_Path> self = this;
  ai->SetAiTarget(point->position(), [self](AiMove_Base* a) {
    if (Area_Store_Path* p = self.get()) p->ArrivedTarget_Sit(a);
  });
}

// Puts the customer exactly on the seat point before the room reacts to it as seated.
void Area_Store_Path::ArrivedTarget_Sit(AiMove_Base* ai) {
  const int32_t seat = ai->sitIndex;
  if (seat >= 0 && seat < static_cast<int32_t>(sitPosArr.size()))
    ai->transform()->setPosition(sitPosArr[static_cast<size_t>(seat)]->position());
  if (room) room->CustomerOnDesk(ai);
}

// The counts and the seat are released before Prepare_OutRoom, because the queue may fill the seat
// during that call and has to find it free. The customer's own sitIndex is kept, since WalkOut
// still needs it to choose the way out.
void Area_Store_Path::LeaveSeat(AiMove_Base* ai) {
  --CurAiCount;
  --CurAiCount_UI;
  const int32_t seat = ai->sitIndex;
  // The seat is cleared just when this customer holds it, so a seat held by another stays taken.
  if (seat >= 0 && seat < static_cast<int32_t>(isCanComeIn.size()) && isCanComeIn[static_cast<size_t>(seat)].get() == ai)
    isCanComeIn[static_cast<size_t>(seat)] = nullptr;
  Erase(StudyingList, ai);
  if (room) room->Prepare_OutRoom(seat);
}

void Area_Store_Path::NextComein(AiMove_Base* ai) {
  LeaveSeat(ai);
  ExitDoor(ai);
}

void Area_Store_Path::ExitDoor(AiMove_Base* ai) {
  WalkOut(ai, [](AiMove_Base* a) { RoomMgrController::Ins()->ExitDoorOverEvent(a); });
}

// Differs from NextComein in how the walk ends: the customer is handed over as one that found the
// queue full. The room index is copied into the callback, which therefore does not need this
// object later.
void Area_Store_Path::Timeout_exit(AiMove_Base* ai) {
  LeaveSeat(ai);
  const int32_t index = roomIndex;
  WalkOut(ai, [index](AiMove_Base* a) { RoomMgrController::Ins()->QuqueIsFull(RoomType::_shopRoom, index, a); });
}

void Area_Store_Path::WalkOut(AiMove_Base* ai, AiMove_Base::Callback done) {
  ai->inRoom = false;
  const Area_Store_Queue* queue = room ? room->queueLine.get() : nullptr;
  int32_t way = ai->sitIndex;
  // From seat 0 with two customers queuing, the way out becomes that of seat 2; from seat 1 it
  // stays 1. The queue is counted after LeaveSeat has offered it the free seat.
  if (queue && queue->GetQueueCount() >= 2 && (way == 0 || way == 2)) way = 2;
  // The door points and the final callback are copied into the closure, so the second leg works
  // without this object.
  auto toDoor = [exit = ExitDoorPosArr, done = std::move(done)](AiMove_Base* a) {
    // A room without exit door points lets the customer go on from where it is.
    if (exit.empty()) return done(a);
    a->SetAiTarget(std::make_shared<std::vector<engine::Vector3>>(exit), done);
  };
  // Without a known seat or its two exit points, the customer skips the first leg and heads
  // straight for the door.
  if (way < 0 || way >= static_cast<int32_t>(sitDownArr.size()) || !sitDownArr[static_cast<size_t>(way)][1] ||
      !sitDownArr[static_cast<size_t>(way)][2]) {
    toDoor(ai);
    return;
  }
  const auto& points = sitDownArr[static_cast<size_t>(way)];
  ai->SetAiTarget(std::make_shared<std::vector<engine::Vector3>>(
                      std::vector<engine::Vector3>{points[1]->position(), points[2]->position()}),
                  toDoor);
}

// With 3 open seats and 2 customers inside or on their way to a seat, 1 is left. Without a room
// the limit counts as 0.
int32_t Area_Store_Path::GetVacancyCount() const { return (room ? room->curMaxSit : 0) - CurAiCount; }

}  // namespace Korvel
