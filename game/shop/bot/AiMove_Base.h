#pragma once
// The one base of every figure that walks on the town map: it follows a
// path of points at its speed on the shop's clock, turns toward the next
// point, maps its movement state to the model's animation states, and holds
// the shopping fields that rooms, queues, clerks and the battle side share.
// A walk is a chain of paths: the arrival callback starts the next step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/shop/bot/AiEnums.h"

namespace Korvel {

class AiUISet;
class AIWaiter_Clerk;
class Ai_Enemy;
class Ai_WarriorBase;
class WarriorEvent;
struct ShelfGoodsData;

class AiMove_Base : public engine::Component {
 public:
  using Callback = std::function<void(AiMove_Base*)>;
  using PointList = std::shared_ptr<std::vector<engine::Vector3>>;
  using NodeList = std::vector<engine::Transform*>;

  static constexpr float kArriveDistance = 0.3f;
  static constexpr float kTurnFactor = 5.0f;
  static constexpr float kNoGoodsReminder = 5.0f;
  static constexpr float kGuideSpeed = 12.0f;

  AiMove_Base();
  std::string TypeName() const override { return "AiMove_Base"; }

  // Fields in their declared order.
  engine::Ref<AiUISet> aiBase_Col;
  engine::Ref<engine::Transform> uiPos;
  PointList targetLineList_vect3;  // the path being followed; null or empty: none
  NodeList targetLineList_trans;   // cleared with the path; nothing stores into it
  int32_t m_RoleID = 0;
  int32_t sitIndex = 0;
  AiState aiState = AiState::stop;
  AiType aiType = AiType::warrior;
  engine::Vector3 m_nextPoint;
  int32_t m_curIndex = 0;
  int32_t queueIndex = 0;
  int32_t roomIndex = 0;
  RoomType roomtype = RoomType::_shopRoom;
  Callback arrivedAction;
  bool arrivedCheckPos = false;
  bool lastCheckPos = false;
  engine::Ref<engine::Animation> curAni_animation;
  engine::Ref<engine::Animator> curAni_animator;
  float queueTime = 0;
  engine::Ref<engine::Transform> m_modelTrans;
  int32_t checkIndex = 0;
  ShoppingState shoppingState = ShoppingState::outRoom;
  int32_t curCombatNum = 0;
  engine::Ref<WarriorEvent> warriorEvent;
  bool MeleeWarr = true;
  engine::Ref<engine::Transform> combatPos;
  engine::Ref<Ai_WarriorBase> ai_Battle;
  engine::Ref<Ai_Enemy> ai_Monster;
  bool inRoom = false;
  bool haveAllWrap = false;
  bool superSoider = false;
  float beginCDWiterTime = 0;
  engine::Ref<AIWaiter_Clerk> waiter;
  std::shared_ptr<ShelfGoodsData> curChoseGoods;
  engine::Ref<engine::Transform> curChoseGoods_trans;
  int32_t curChoseGoods_level = 0;
  int32_t curChoseGoods_propwer = 0;
  bool waitMinute = false;
  float waitTime = 0;
  Callback waitAction;
  engine::Ref<engine::Transform> gantanhao_Eff;
  PointList oneTarget;
  NodeList oneTarget_trans;
  engine::Vector3 RotationVtr3;
  engine::Vector3 roatV3;
  bool shelvesIsEmpty = false;
  float shelvesIsEmptyDownTime = 0;
  engine::Ref<engine::Transform> superSoiderIcon;

  // Walking speed in scene units per second.
  virtual float MoveSpeed() const;
  // Binds the agent to a model and resets its shopping fields.
  virtual void Init(engine::Transform* model);
  virtual void ChangeModel(engine::Transform* model);
  virtual void OnDisable_Init();
  virtual void SetAiTarget(const NodeList& nodes, Callback action);
  // Starts the walk at point index (clamped to the last when past it).
  virtual void SetAiTarget(const NodeList& nodes, int index, Callback action);
  // Copies the nodes' positions now: nodes that move later are not followed.
  virtual void SetAiTarget(Callback action, const NodeList& nodes);
  virtual void SetAiTarget(PointList points, Callback action);
  // Walks the given list itself, not a copy.
  virtual void SetAiTarget(Callback action, PointList points);
  virtual void SetAiTarget(engine::Vector3 point, Callback action);
  virtual void SetAiTarget(engine::Transform* node, Callback action);
  // Arms the one delayed action, replacing a pending one.
  virtual void WaitMinute(float seconds, Callback action);
  virtual engine::Vector3 GetNextTargetPos();
  virtual void SetIsArrivedCheckPos(bool arrived);
  virtual bool GetIsArrivedCheckPos() const { return arrivedCheckPos; }
  // One step of path following.
  virtual void MoveToTarget();
  virtual void StopMove();
  virtual void SetAiAnimator(AiState state);
  virtual void SetAiState(AiState state) { aiState = state; }
  virtual AiState GetAiState() const { return aiState; }
  virtual void SetQueueIndex(int32_t index) { queueIndex = index; }
  virtual void SetSitIndex(int32_t index) { sitIndex = index; }
  virtual void SetRoomIndex(int32_t index) { roomIndex = index; }
  virtual void SetRoomType(RoomType type) { roomtype = type; }
  virtual void SetAiDir() { SetAiAnimator(AiState::move); }
  virtual void SetPlayerDir();
  // SetPlayerDir's turn from a position and frame time already at hand.
  void TurnTowardNext(engine::Vector3 here, float dt);

  void SetCurMovePosIndex(int32_t index) { m_curIndex = index; }
  void ShelvesIsEmpty();
  void ShelvesIsEmptyEnd() { shelvesIsEmpty = false; }
  void NotHaveAllWrap() { haveAllWrap = false; }
  void SetSuperSoider();
  void HideSuperSoiderUI();
  // The battle component's MonsterPos.
  engine::Vector3 monsterPos() const;
  void setMonsterPos(engine::Vector3 pos);

  void Update() override;
  void OnDisable() override { OnDisable_Init(); }

 protected:
  // Plays a named state on layer 0 of the model's controller.
  void PlayState(const char* state);
  // No state is played while the battle side plays its own.
  bool BattleOwnsAnimation() const;
  // Path, callback and animation of every SetAiTarget form.
  void BeginPath(PointList points, int index, Callback action);
};

}  // namespace Korvel
