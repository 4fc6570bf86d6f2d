#pragma once
// The waiting area in front of one shop room (the room's child 0): a customer
// sent to the room walks to the check point, joins the queue on one of three
// places or is turned away when it is full, goes in as seats free, and the
// last of a full queue gives up after a time.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class Area_Store;

class Area_Store_Queue : public engine::Component {
 public:
  using NodeList = AiMove_Base::NodeList;

  std::string TypeName() const override { return "Area_Store_Queue"; }

  std::vector<int32_t> checkQueuLine{0, 1, 2};  // scratch: the free places
  engine::Ref<Area_Store> shopRoom;
  float queueTime = 0;  // seconds the present last customer has been last
  std::vector<engine::Ref<AiMove_Base>> _inQueueAiList;  // in arrival order
  NodeList QueueTransArray;
  std::vector<engine::Vector3> QueuePosArray;
  engine::Transform* lineCheckTrans = nullptr;
  engine::Transform* lineCheck2Trans = nullptr;
  engine::Transform* lineCheck3Trans = nullptr;
  engine::Transform* lineCheck4Trans = nullptr;
  engine::Transform* lineCheck5Trans = nullptr;
  engine::Vector3 lineCheckPoint, lineCheck2Point, lineCheck3Point, lineCheck4Point, lineCheck5Point;
  int32_t QueueCount_max = 5;
  int32_t QueueCount_cur = 0;
  float leaveWaitTime = 0.1f;  // editor value; nothing waits on it
  engine::Ref<AiMove_Base> lastAi;

  const std::vector<engine::Ref<AiMove_Base>>& inQueueAiList() const { return _inQueueAiList; }

  virtual void QueueOutTime();
  virtual void Init();
  void ToCheckPos(AiMove_Base* ai);
  void ToQueuePos(AiMove_Base* ai, int32_t place);
  void FirstQueueAiExitEvent(AiMove_Base* ai);
  void LateMoveInNext();
  void AiExitEvent_QueueTimeOut(AiMove_Base* ai);
  void FristAiQueueGoToRoom(int32_t roomIndex, int32_t seat);
  bool IsCurLineQueueFull() const { return QueueCount_cur >= QueueCount_max; }
  int32_t GetVacancyCount() const { return QueueCount_max - QueueCount_cur; }
  int32_t GetQueueCount() const { return QueueCount_cur; }

  void Update() override { QueueOutTime(); }

 private:
  // Arrived at the check point: turned away when full, else queued.
  void CheckQueue(AiMove_Base* ai);
  // [0, 1, 2] less the places of every queued customer.
  std::vector<int32_t> FreePlaces();
  bool MoveToRoom(AiMove_Base* ai);
  void RemoveFromQueue(AiMove_Base* ai);
  int32_t RoomIndex() const;
  int32_t RoomId() const { return RoomIndex() + 1; }
};

}  // namespace Korvel
