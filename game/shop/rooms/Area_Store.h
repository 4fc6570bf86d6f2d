#pragma once
// One shop room of the town: child 0 is its queue, child 1 its seats and
// doors, child 2 its click box. It owns the shelf stock, its clerks, forgers,
// manager figure and wood stock, and runs the sale of one piece of gear to a
// seated customer: goods choice, service countdown, price and gold, the
// item's flight, dressing, the soldier-card roll and the exit.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiEnums.h"
#include "game/core/numbers/BigInt.h"
#include "game/shop/rooms/ShelfGoodsData.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/WarehouseConst.h"

namespace Korvel {

class AiMove_Base;
class AIWaiter_Clerk;
class AIWaiter_Forger;
class AIWaiter_Timberjack;
class AiMove_ShopManager;
class Area_Store_LvCol;
class Area_Store_Path;
class Area_Store_Queue;
class WaitOpen;
class WoodUI;
struct ShopRoomSave;

enum class RoomState : int32_t { _open = 0, _waitUnlock = 1, _lock = 2 };

// A shelf slot: empty, holding goods, or awaiting goods a forger carries.
enum class GoodsShelfState : int32_t { None = 0, idle = 1, transit = 2 };

class Area_Store : public engine::Component {
 public:
  static constexpr int goodsShelfMaxNum = 8;

  static constexpr float kForgerPoll = 0.5f;

  std::string TypeName() const override { return "Area_Store"; }

  float checkCD = 0;  // seconds to the next forger poll
  int32_t index = 0;  // position in the room set
  int32_t id = 1;     // index + 1
  engine::Ref<Area_Store_Queue> queueLine;
  RoomState roomState = RoomState::_lock;
  RoomType roomType = RoomType::_shopRoom;
  // The room's save record; none while the room is not owned.
  ShopRoomSave* shopRoomSave = nullptr;
  engine::Ref<Area_Store_Path> _roomPath;
  const StoreBasicInfo_PropertyBase* roomBase_proper = nullptr;
  engine::Ref<WaitOpen> waitOpen;  // the buy marker while the room can be bought
  engine::Ref<engine::GameObject> boxCollider;
  // Turned-away customers, kept by the queue.
  float populationLossTime = 0;
  int32_t curPopulationLoss = 0;
  int32_t populationLoss = 0;
  engine::Ref<AiMove_ShopManager> aiBase_Role;  // the manager figure
  // Timberjacks on their way here with wood; kept by the timberjacks.
  std::vector<engine::Ref<AIWaiter_Timberjack>> volumeWood_Delivery;
  const WarehouseConst_PropertyBase* WarehouseConst_Proper = nullptr;
  std::array<GoodsShelfState, goodsShelfMaxNum> goodsShelfState{};
  // The goods on each shelf slot; empty entries for empty slots.
  std::array<std::shared_ptr<ShelfGoodsData>, goodsShelfMaxNum> curGoodsData{};
  int32_t curGoodsNum = 0;
  int32_t curMaxSit = 3;
  std::vector<engine::Ref<AIWaiter_Clerk>> waiterList;  // in creation order
  std::vector<engine::Ref<AIWaiter_Forger>> ForgeList;  // in creation order
  // The room's current stage row (rows are loaded once and never freed).
  const StageUp_PropertyBase* roomStage_proper = nullptr;
  engine::Ref<WoodUI> woodUI;

  Area_Store_Path* shopRoomPath() const { return _roomPath.get(); }
  // The wood stock of the save (0 while the room is not owned).
  int32_t volume_wood() const;
  void set_volume_wood(int32_t v);
  int32_t curVolume() const { return volume_wood(); }
  // Capacity with the technology bonus, truncated.
  int32_t volume_Max() const;
  Area_Store_LvCol* shopLevelCol() const;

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

  void UnlockRoom();
  void UpdateRoomLevel();
  void UpdateWeaopLevel();
  void ShowSpectProb();
  // Puts the figure of manager hero _id in the room, for an owned room whose
  // hero the player has.
  void CreateRole(int32_t _id);
  void SetShopManagerState(engine::Transform* model);

  // ---- The sale ----
  void CheckChooseGoods(AiMove_Base* ai) { CheckGood(ai); }
  void ShowChoseShelfGoodsUI(AiMove_Base* ai);
  void BeginCd(AiMove_Base* ai, float seconds, AIWaiter_Clerk* clerk);
  void DemonstratingMerchandise(AiMove_Base* ai);
  void ShowSitGoods(engine::Transform* item, int32_t seat);
  void HideSitGoods(engine::Transform* item);
  // Events of the customer's victory clip.
  void ChangeBody(AiMove_Base* ai);
  void VictoryOver(AiMove_Base* ai);
  // A forger put goods on a slot.
  void CarryOver(int32_t slot, std::shared_ptr<ShelfGoodsData> goods);

  // ---- Wood ----
  // Adds up to n logs; what did not fit.
  int32_t DeliveryToWarehouse(int32_t n);
  void UseWarehouseRes(int32_t n);
  void SetWarehouse_WoodModel(int32_t i);

  void Update() override;

 private:
  void LoadStock();
  void ReadStage();
  void ShowWoodCounter();
  // Reserves the nearer slot of a drawn goods level for the customer.
  void CheckGood(AiMove_Base* ai);
  // The price step when the service countdown ends.
  void EndofCD_shop(AiMove_Base* ai);
  void HandOver(AiMove_Base* ai);
  void ParbolicAnimat(engine::Vector3 start, engine::Vector3 end, AiMove_Base* ai);
  void DressCustomer(AiMove_Base* ai);
  void SoldierCardRoll(AiMove_Base* ai);
};

}  // namespace Korvel
