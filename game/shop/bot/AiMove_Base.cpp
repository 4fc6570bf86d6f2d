/*
 * Moves a walking figure along its points and ties that walk to its animation, its delayed action
 * and its empty-shelf reminder. The SetAiTarget forms meet in BeginPath, Update then takes one
 * step per frame through MoveToTarget, and the last point runs the arrival callback, which may
 * begin the next path. Init has to bind the model and battle component first, because animation
 * goes through that model and falls silent once the battle has begun.
 */
#include "game/shop/bot/AiMove_Base.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/SuperSoiderUI.h"
#include "game/battle/WarriorEvent.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/guide/GuideStep.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/rooms/ShelfGoodsData.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using engine::Quaternion;
using engine::Vector3;

// The one-element list is allocated once here, and single-point walks overwrite its slot instead
// of allocating a new list.
AiMove_Base::AiMove_Base()
    : oneTarget(std::make_shared<std::vector<Vector3>>(1)), oneTarget_trans(1, nullptr) {}

// The guide step returns its fixed speed before room and skill bonus are looked at. Otherwise the
// bonus is a percentage: base 5 with a bonus of 20 gives 5 * 1.2 = 6.
float AiMove_Base::MoveSpeed() const {
  if (PlayerDataMgr::Ins()->GetCurGuideRate() == static_cast<int32_t>(GuideStep::FirstSigninGame)) return kGuideSpeed;
  const AppConst_Property& consts = Const_DataGetter::Data();
  const float base = inRoom ? consts.UnitWalkSpeed : consts.UnitRunSpeed;
  return base * (1 + 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_6));
}

namespace {
// Takes the wanted battle component and drops the other kind.
template <class Wanted, class Other>
Ai_WarriorBase* BattleComponent(engine::GameObject* root) {
  // The other kind goes immediately, so the root does not carry both battle components when the
  // wanted one is looked up or added.
  if (Other* other = root->GetComponent<Other>()) engine::DestroyImmediate(other);
  Wanted* wanted = root->GetComponent<Wanted>();
  return wanted ? wanted : root->AddComponent<Wanted>();
}
}  // namespace

void AiMove_Base::Init(engine::Transform* model) {
  shoppingState = ShoppingState::outRoom;
  curChoseGoods.reset();
  curChoseGoods_trans.reset();
  m_RoleID = 0;
  superSoider = false;
  curCombatNum = 0;
  queueTime = 0;
  m_curIndex = 0;
  inRoom = false;
  haveAllWrap = true;
  arrivedCheckPos = true;
  waiter.reset();
  m_modelTrans = model;

  uiPos = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  aiBase_Col = GetComponent<AiUISet>();
  if (AiUISet* ui = aiBase_Col.get()) ui->Init();

  ChangeModel(model);
  if (WarriorEvent* relay = warriorEvent.get()) relay->Onint();

  // MeleeWarr decides the component here, so it has to be set before Init; changing it later swaps
  // the walk clip but not the battle component.
  Ai_WarriorBase* battle = MeleeWarr ? BattleComponent<Ai_Soldier, AIWaiter_Sagittary>(gameObject())
                                     : BattleComponent<AIWaiter_Sagittary, Ai_Soldier>(gameObject());
  ai_Battle = battle;
  battle->aiBase_Move = this;
  battle->Init();
  // Zeroed after battle->Init(), so these two values hold whatever that call stored.
  battle->battleInfo.hit = 0;
  battle->battleInfo.curHp = 0;
}

// A null model leaves animator, animation and relay empty; PlayState then does nothing, and the
// figure can still walk.
void AiMove_Base::ChangeModel(engine::Transform* model) {
  m_modelTrans = model;
  curAni_animation = model ? model->GetComponent<engine::Animation>() : nullptr;
  curAni_animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  warriorEvent.reset();
  if (!model) return;
  if (auto* heroRelay = model->GetComponent<HeroicAnimtionEvent>()) engine::DestroyImmediate(heroRelay);
  WarriorEvent* relay = model->GetComponent<WarriorEvent>();
  warriorEvent = relay ? relay : model->gameObject()->AddComponent<WarriorEvent>();
}

void AiMove_Base::OnDisable_Init() {
  arrivedAction = nullptr;
  m_curIndex = 0;
}

// Starting a path over a running one replaces its callback without calling it, so the earlier walk
// never reports an arrival.
void AiMove_Base::BeginPath(PointList points, int index, Callback action) {
  targetLineList_vect3 = std::move(points);
  m_curIndex = index;
  aiState = AiState::move;
  arrivedAction = std::move(action);
  SetAiDir();
  SetAiAnimator(aiState);
}

void AiMove_Base::SetAiTarget(const NodeList& nodes, Callback action) { SetAiTarget(std::move(action), nodes); }

void AiMove_Base::SetAiTarget(const NodeList& nodes, int index, Callback action) {
  auto points = std::make_shared<std::vector<Vector3>>();
  points->reserve(nodes.size());
  for (engine::Transform* node : nodes) points->push_back(node->position());
  targetLineList_trans = nodes;
  BeginPath(std::move(points), index, std::move(action));
}

void AiMove_Base::SetAiTarget(Callback action, const NodeList& nodes) { SetAiTarget(nodes, 0, std::move(action)); }

void AiMove_Base::SetAiTarget(PointList points, Callback action) { SetAiTarget(std::move(action), std::move(points)); }

void AiMove_Base::SetAiTarget(Callback action, PointList points) {
  targetLineList_trans.clear();
  BeginPath(std::move(points), 0, std::move(action));
}

void AiMove_Base::SetAiTarget(Vector3 point, Callback action) {
  (*oneTarget)[0] = point;
  // The list is shared, so a new target also replaces the point of a single-point walk still under
  // way.
  SetAiTarget(std::move(action), oneTarget);
}

void AiMove_Base::SetAiTarget(engine::Transform* node, Callback action) {
  SetAiTarget(node->position(), std::move(action));
}

void AiMove_Base::WaitMinute(float seconds, Callback action) {
  waitMinute = true;
  waitTime = seconds;
  waitAction = std::move(action);
}

// Needs a non-empty path, which Update checks before stepping. With 3 points, an m_curIndex of 5
// is lowered to 2 and stays there.
Vector3 AiMove_Base::GetNextTargetPos() {
  const int last = static_cast<int>(targetLineList_vect3->size()) - 1;
  if (m_curIndex > last) m_curIndex = last;
  return (*targetLineList_vect3)[static_cast<size_t>(m_curIndex)];
}

// lastCheckPos flips on each call with true, even a repeated one, and keeps its value on false.
void AiMove_Base::SetIsArrivedCheckPos(bool arrived) {
  if (arrived) {
    lastCheckPos = !lastCheckPos;
    queueTime = 0;
  }
  arrivedCheckPos = arrived;
}

void AiMove_Base::MoveToTarget() {
  m_nextPoint = GetNextTargetPos();
  engine::Transform* root = transform();
  const float dt = HeroicBattleMgr::deltaTime();
  root->setPosition(Vector3::MoveTowards(root->position(), m_nextPoint, dt * MoveSpeed()));
  // Read once, before the turn: turning does not move the root, and reading
  // after it would compose the world pose a second time for the same value.
  const Vector3 moved = root->position();
  TurnTowardNext(moved, dt);
  // Arrival means within 0.3 units, not on the point itself, so the next leg starts from slightly
  // short of it.
  if (Vector3::Distance(moved, m_nextPoint) >= kArriveDistance) return;
  if (m_curIndex < static_cast<int>(targetLineList_vect3->size()) - 1) {
    ++m_curIndex;
    return;
  }
  // The finished path is cleared before the callback runs; clearing it afterwards would wipe out a
  // path the callback had just started.
  targetLineList_vect3.reset();
  targetLineList_trans.clear();
  aiState = AiState::stop;
  m_curIndex = 0;
  if (arrivedAction) {
    // A copy: the callback may store the next path's callback in its place.
    Callback arrived = arrivedAction;
    arrived(this);
  }
  // A callback that started another walk has set the state to move, and playing idle here would
  // cover its walking clip.
  if (aiState == AiState::stop) SetAiAnimator(AiState::stop);
}

// Drops the arrival callback uncalled. An action armed by WaitMinute is untouched and still fires.
void AiMove_Base::StopMove() {
  targetLineList_vect3.reset();
  targetLineList_trans.clear();
  arrivedAction = nullptr;
  m_curIndex = 0;
  aiState = AiState::stop;
  SetAiAnimator(AiState::stop);
}

void AiMove_Base::SetPlayerDir() { TurnTowardNext(transform()->position(), HeroicBattleMgr::deltaTime()); }

void AiMove_Base::TurnTowardNext(Vector3 here, float dt) {
  engine::Transform* root = transform();
  // Taking the height from the figure itself keeps the turn level, so a point uphill does not tilt
  // the body.
  roatV3 = Vector3{m_nextPoint.x, here.y, m_nextPoint.z};
  RotationVtr3 = roatV3 - here;
  // A direction this close to zero length gives no usable heading, so the present rotation stays.
  if (RotationVtr3.sqrMagnitude() < 1e-10f) return;
  const Quaternion wanted = Quaternion::LookRotation(RotationVtr3);
  if (Quaternion::Dot(wanted, Quaternion::identity()) > 0.999999f) return;
  // Turns by a share of the remaining angle: a 0.02 s frame covers 0.02 * 5 = a tenth of it, which
  // eases the turn out.
  root->setRotation(Quaternion::Slerp(root->rotation(), wanted, dt * kTurnFactor));
}

bool AiMove_Base::BattleOwnsAnimation() const {
  const Ai_WarriorBase* battle = ai_Battle.get();
  return battle && battle->beginBattle;
}

void AiMove_Base::PlayState(const char* state) {
  if (engine::Animator* animator = curAni_animator.get()) animator->Play(state, 0);
}

void AiMove_Base::SetAiAnimator(AiState state) {
  if (BattleOwnsAnimation()) return;
  switch (state) {
    case AiState::move:
      if (inRoom) PlayState(MeleeWarr ? "walk1" : "walk");
      else PlayState(roomtype != RoomType::_shopRoom || roomIndex <= 0 ? "run" : "run_1");
      break;
    case AiState::stop: PlayState("Idle"); break;
    case AiState::run: PlayState("run"); break;
    case AiState::lift_up: PlayState("Lift_up"); break;
    case AiState::victory: PlayState("victory"); break;
    case AiState::idle3: PlayState("Idle3"); break;
    case AiState::idle4: PlayState("Idle4"); break;
    // States without a clip here, such as sit or atk, leave the current animation playing.
    default: break;
  }
}

// Each call restarts the five-second countdown, so repeated calls push the bubble back.
void AiMove_Base::ShelvesIsEmpty() {
  shelvesIsEmpty = true;
  shelvesIsEmptyDownTime = kNoGoodsReminder;
}

void AiMove_Base::SetSuperSoider() {
  superSoider = true;
  engine::GameObject* marker = FunctionMerge::Spawn("SuperSoider");
  superSoiderIcon = marker ? marker->transform() : nullptr;
  if (!marker) return;
  if (auto* ui = marker->GetComponent<SuperSoiderUI>()) ui->ShowUI(this);
}

void AiMove_Base::HideSuperSoiderUI() {
  superSoiderIcon = superSoiderIcon ? FunctionMerge::Despawn(superSoiderIcon.get()) : nullptr;
}

Vector3 AiMove_Base::monsterPos() const { return ai_Battle ? ai_Battle->MonsterPos : Vector3{}; }

void AiMove_Base::setMonsterPos(Vector3 pos) {
  if (Ai_WarriorBase* battle = ai_Battle.get()) battle->MonsterPos = pos;
}

void AiMove_Base::Update() {
  const float dt = HeroicBattleMgr::deltaTime();
  if (waitMinute) {
    waitTime -= dt;
    if (waitTime <= 0) {
      // Disarmed before the action runs, so an action that calls WaitMinute again keeps its new
      // wait.
      waitMinute = false;
      if (waitAction) {
        Callback action = waitAction;
        action(this);
      }
    }
  }
  // Comes after the delayed action, so a path started there takes its first step in this same
  // frame.
  if (aiState == AiState::move && targetLineList_vect3 && !targetLineList_vect3->empty()) MoveToTarget();
  if (shelvesIsEmpty) {
    shelvesIsEmptyDownTime -= dt;
    if (shelvesIsEmptyDownTime <= 0) {
      AiUISet* ui = aiBase_Col.get();
      // The reminder ends only once the bubble was really shown; otherwise the timer below is
      // rearmed and it tries again five seconds later.
      if (ui && ui->ShowBubble(BubbleType::NotGoods, roomIndex + 1)) shelvesIsEmpty = false;
      shelvesIsEmptyDownTime = kNoGoodsReminder;
    }
  }
}

}  // namespace Korvel
