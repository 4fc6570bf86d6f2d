#pragma once
// A timberjack of a warehouse, on the pooled "AI_Basic_Lumberjack" with its
// navigation mover. It sits at its spot until one of the warehouse's two
// rooms needs wood, chops the nearest free tree of its side of the map until
// its load is full or the tree is used up, carries the logs to the room with
// the least wood per forger and goes back to chopping or to its spot.
#include <cstdint>
#include <vector>

#include "engine/core/ChildLookup.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/HandymanUP.h"

namespace Korvel {

class AIWaiter_Timberjack;
class Area_Store;
class Warehouse;
class WildResTab;

enum class lumberjackState : int32_t {
  idle = 0, Collect_goto = 1, Collect_ing = 2, Collect_return = 3, Delivery_gotoRoom = 4, Delivery_return = 5,
};

// The timberjack's mover: the engine's navigation agent walks the path.
class AiMove_Timberjack : public AiMove_Base {
 public:
  static constexpr float kNewDestination = 0.2f;

  std::string TypeName() const override { return "AiMove_Timberjack"; }

  engine::Ref<AIWaiter_Timberjack> ai_Lumberjack;
  engine::Ref<engine::NavMeshAgent> _agent;

  // Found (or added) and switched on at first use.
  engine::NavMeshAgent* agent();

  using AiMove_Base::SetAiTarget;
  float MoveSpeed() const override;
  void Init(engine::Transform* model) override;
  void SetAiAnimator(AiState state) override;
  // The node as the one point of the path, at the mover's speed.
  void SetAiTarget(engine::Transform* node, Callback action) override;
  // A path of points, at the agent's speed as it is.
  void SetAiTarget(PointList points, Callback action) override;
  void MoveToTarget() override;

 private:
  engine::Vector3 lastDestination_;
  bool hasDestination_ = false;
};

class AIWaiter_Timberjack : public engine::Component {
 public:
  static constexpr float kIdleCheck = 1.0f;
  static constexpr float kLogFlightSpeed = 20.0f;
  static constexpr float kLogFlightHeight = 1.0f;

  std::string TypeName() const override { return "AIWaiter_Timberjack"; }

  engine::Ref<Warehouse> room;
  engine::Ref<AiMove_Timberjack> ai;
  int32_t index = 0;  // the worker slot, 0 to 5
  lumberjackState workerState = lumberjackState::idle;
  // Read by every frame's Update: kept near the front.
  bool begin = false;
  bool playMusicEff = false;
  float state_downTime = 0;
  float atkCD = 0;
  engine::Ref<WildResTab> wildResTab;
  engine::Ref<Area_Store> curShopRoom;
  const HandymanAtt_PropertyBase* workerBase_proper = nullptr;
  const HandymanUP_PropertyBase* workerLv_proper = nullptr;
  int32_t value_wood = 0;
  std::vector<engine::Ref<engine::GameObject>> woodObjs;  // the log pieces on its back
  engine::Ref<engine::GameObject> planker;
  float resHp = 0;
  engine::Vector3 wildResWoodPos;

  int32_t curVolume() const { return value_wood; }
  int32_t curMaxVolume() { return volumeMax_wood(); }
  // The crew's carry capacity; the log stack grows to it first.
  int32_t volumeMax_wood();
  float atkMaxCD() const { return workerBase_proper ? workerBase_proper->WoodInterval : 0.0f; }
  // Chop damage of one swing.
  float hit() const;
  // Chop damage per log (at least 1).
  int32_t resMaxHp() const;

  void OnInit(Warehouse* warehouse, engine::Transform* model, int32_t slot);
  // One swing of the "felling" clip has ended.
  void AtkAnimatEnd();
  void ChangeWorkerState(lumberjackState state);
  // Whether a room of the warehouse has space for wood.
  bool CheckNeedResRoom_StartWork() const;
  bool CheckNeedResRoom_StartWork2() const { return value_wood == 0; }
  // Chooses the room to deliver to.
  bool CheckNeedResRoom2();
  // The chosen room still has space, or the other room takes the load.
  bool CheckNeedResRoom3();
  void SetSitDic();
  void SetWoodMode();
  void CreatNewWood();
  void ParbolicAnimat(engine::Vector3 start, engine::Vector3 end, std::function<void()> action);

  void Update() override;

 private:
  engine::ChildComponentCache<engine::Renderer> modelRenderer_;  // asked every frame
  void IdleCheck();
  void ShowWorking(bool shown);
  void CheckWilRes();
  bool HasFreeTree() const;
  void BeginCollect();
  void LogLanded(engine::Ref<WildResTab> tree);
  void Delivery_GotoRoom();
  void ArrivedRoom();
  void Delivery_return();
  void WriteLoad();
  void JoinDelivery(Area_Store* shop);
  void LeaveDelivery(Area_Store* shop);
  // A room whose save exists: bought and open.
  static bool Built(const Area_Store* shop);

  engine::Ref<engine::GameObject> woodStack_;  // the node that carries the pieces
};

}  // namespace Korvel
