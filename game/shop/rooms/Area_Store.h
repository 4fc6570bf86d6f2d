#pragma once
// One shop room of the town: child 0 is its queue, child 1 its seats and
// doors, child 2 its click box. Here: its set-up and state, the calls of the
// customers, seats and queue, its turned-away count, creating its workers and
// its manager figure; the sale and stock come with the rooms' own work.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiEnums.h"
#include "game/shop/rooms/ShelfGoodsData.h"
#include "game/tables/sheets/StageUp.h"

namespace Korvel {

class AiMove_Base;
class AIWaiter_Clerk;
class AIWaiter_Forger;
class Area_Store_Path;
class Area_Store_Queue;
struct ShopRoomSave;

enum class RoomState : int32_t { _open = 0, _waitUnlock = 1, _lock = 2 };

class Area_Store : public engine::Component {
 public:
  static constexpr int goodsShelfMaxNum = 8;

  Area_Store() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Area_Store"; }

  int32_t index = 0;  // position in the room set
  int32_t id = 1;     // index + 1
  engine::Ref<Area_Store_Queue> queueLine;
  RoomState roomState = RoomState::_lock;
  RoomType roomType = RoomType::_shopRoom;
  // The room's save record; none while the room is not owned.
  ShopRoomSave* shopRoomSave = nullptr;
  engine::Ref<Area_Store_Path> _roomPath;
  engine::Ref<engine::GameObject> boxCollider;
  // Turned-away customers, kept by the queue.
  float populationLossTime = 0;
  int32_t curPopulationLoss = 0;
  int32_t populationLoss = 0;
  // The goods on each shelf slot; empty entries for empty slots.
  std::array<std::shared_ptr<ShelfGoodsData>, goodsShelfMaxNum> curGoodsData{};
  int32_t curGoodsNum = 0;
  int32_t curMaxSit = 3;
  std::vector<engine::Ref<AIWaiter_Clerk>> waiterList;  // in creation order
  std::vector<engine::Ref<AIWaiter_Forger>> ForgeList;  // in creation order
  // The room's current stage row (rows are loaded once and never freed).
  const StageUp_PropertyBase* roomStage_proper = nullptr;
  // Heroes whose figure this room put on the map, in order.
  std::vector<int32_t> managerFigures;

  Area_Store_Path* shopRoomPath() const { return _roomPath.get(); }

  void Init(RoomState state, int32_t index);
  void SetState(RoomState s);
  // A customer sat down at its desk.
  void CustomerOnDesk(AiMove_Base* ai);
  // Hands a customer sent to this room to the queue's check point.
  void CheckQueueLine(AiMove_Base* ai);
  // A seat was freed: the queue may fill it.
  void Prepare_OutRoom(int32_t seat);
  void FristAiQueueGoToRoom(int32_t roomIndex, int32_t seat);
  // A new clerk n at a free desk; none when clerk n exists.
  AIWaiter_Clerk* CreateWorker_Waiter(int32_t n, bool playEff);
  // A new forger n at its bench, unless forger n exists.
  void CreateWorker_forge(int32_t n);
  // Whether a shelf slot holds goods that no customer reserved.
  bool HasFreeGoods() const;

  // Puts the figure of manager hero _id on the map.
  void CreateRole(int32_t _id) { managerFigures.push_back(_id); }
};

}  // namespace Korvel
