/*
 * Runs a warehouse worker as a state machine that fells wild trees, stacks the logs on his back
 * and unloads them in one of the warehouse's two shop rooms. ChangeWorkerState starts what each
 * new state needs, usually a walk by the mover, whose arrival callback triggers the next state.
 * Blows and landed logs drive the felling part, while Update only handles the idle timer and an
 * early end of the walk home. The load is mirrored in the warehouse save, and each room's delivery
 * list is shared between workers so that they don't all head for the same space. OnInit must run
 * first, since Update does nothing before it.
 */
#include "game/shop/bot/AIWaiter_Timberjack.h"

#include <algorithm>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"
#include "game/screens/widgets/ParabolicEff.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/WorkerIndex.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/wild/WildResTab.h"
#include "game/shop/wild/WildResourceMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// ---- Mover ----

engine::NavMeshAgent* AiMove_Timberjack::agent() {
  // Found or added on first use and then cached, so callers can rely on a non-null agent.
  if (!_agent) {
    engine::NavMeshAgent* a = GetComponent<engine::NavMeshAgent>();
    _agent = a ? a : gameObject()->AddComponent<engine::NavMeshAgent>();
    _agent->setEnabled(true);
  }
  return _agent.get();
}

float AiMove_Timberjack::MoveSpeed() const {
  // The ad bonus replaces the skill bonus; they don't add up. With a skill count of 20 and no ad
  // bonus the factor is 1.2, so a table speed of 3 becomes 3.6. Without a worker row the base is
  // 3.
  const float factor = PlayerDataMgr::Ins()->CheckUpRevenue(-1)
                           ? Const_DataGetter::Data().WaiterAdBonusSpeed
                           : 1 + 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_10);
  const AIWaiter_Timberjack* worker = ai_Lumberjack.get();
  const HandymanAtt_PropertyBase* row = worker ? worker->workerBase_proper : nullptr;
  return row ? row->MoveSpeed * factor : 3 * factor;
}

void AiMove_Timberjack::Init(Transform* model) {
  AiMove_Base::Init(model);
  ai_Lumberjack = GetComponent<AIWaiter_Timberjack>();
}

void AiMove_Timberjack::SetAiAnimator(AiState state) {
  engine::Animation* clips = curAni_animation.get();
  if (!clips) return;
  const AIWaiter_Timberjack* worker = ai_Lumberjack.get();
  switch (state) {
    case AiState::move: clips->Play("walk"); break;
    // Stop means sitting only for an idle worker. MoveToTarget asks for this state right after the
    // arrival callback, and at a tree that callback has just started "felling", which must not be
    // replaced here.
    case AiState::stop:
      if (worker && worker->workerState == lumberjackState::idle) clips->Play("sit");
      break;
    case AiState::sit: clips->Play("sit"); break;
    case AiState::atk: clips->Play("felling"); break;
    default: break;
  }
}

void AiMove_Timberjack::SetAiTarget(Transform* node, Callback action) {
  // Without a node nothing changes: a path under way goes on and the action is not called.
  if (!node) return;
  // The speed is read once per walk, so a bonus that starts or ends on the way counts from the
  // next target. The node's position is copied too, so a node that moves later is not followed.
  agent()->speed = MoveSpeed();
  (*oneTarget)[0] = node->position();
  SetAiTarget(oneTarget, std::move(action));
}

void AiMove_Timberjack::SetAiTarget(PointList points, Callback action) {
  targetLineList_trans.clear();
  // Forgetting the old destination makes the next MoveToTarget hand over its point even if it lies
  // within kNewDestination of the last one; the agent was stopped and its path cleared on the last
  // arrival.
  hasDestination_ = false;
  BeginPath(std::move(points), 0, std::move(action));
}

void AiMove_Timberjack::MoveToTarget() {
  engine::NavMeshAgent* a = agent();
  Transform* root = transform();
  // The agent steers in its own update; here the root stands still and only
  // turns, so its position is read once.
  const Vector3 here = root->position();
  Vector3 point = GetNextTargetPos();
  // Taken at the worker's own height, so that the arrival test measures horizontal distance and a
  // target on a slope or step can still be reached.
  point.y = here.y;
  // The agent gets a destination only when the point has really changed, not on every call, which
  // would have it plan the same path again and again.
  if (!hasDestination_ || Vector3::Distance(point, lastDestination_) > kNewDestination) {
    lastDestination_ = point;
    hasDestination_ = true;
    a->SetDestination(point);
    a->Resume();
  }
  // The point to face is the next corner of the agent's path, so he looks along his way round
  // obstacles; until the agent has corners he faces the destination itself.
  m_nextPoint = a->corners().empty() ? lastDestination_ : a->corners().front();
  SetPlayerDir();
  if (Vector3::Distance(here, lastDestination_) > kArriveDistance) return;
  // Points before the last one only advance the index: the agent is not stopped and the callback
  // does not run.
  if (m_curIndex < static_cast<int>(targetLineList_vect3->size()) - 1) {
    ++m_curIndex;
    return;
  }
  // The finished path is cleared before the callback, because the callback may start a new walk at
  // once, and clearing afterwards would wipe that out.
  a->Stop();
  a->ResetPath();
  targetLineList_vect3.reset();
  targetLineList_trans.clear();
  m_curIndex = 0;
  aiState = AiState::stop;
  if (arrivedAction) {
    // Called through a copy, since a new SetAiTarget inside the callback can replace arrivedAction
    // while it is still running. The clip is chosen afterwards from aiState, which the callback
    // may have changed.
    Callback arrived = arrivedAction;
    arrived(this);
    SetAiAnimator(aiState);
  } else {
    SetAiAnimator(AiState::stop);
  }
}

// ---- Timberjack ----

namespace {

// Follows child indices down from t and gives null as soon as a node is missing or has too few
// children.
Transform* ChildPath(Transform* t, std::initializer_list<int> path) {
  for (int i : path) {
    if (!t || i >= t->childCount()) return nullptr;
    t = t->GetChild(i);
  }
  return t;
}

}  // namespace

int32_t AIWaiter_Timberjack::volumeMax_wood() {
  // Asking for the capacity also grows the log stack to match it, so after an upgrade the new
  // pieces appear with the next call. Without a save the capacity is 0.
  CreatNewWood();
  const Warehouse* w = room.get();
  return w && w->warehouseSave ? static_cast<int32_t>(w->warehouseSave->Capacity) : 0;
}

float AIWaiter_Timberjack::hit() const {
  const Warehouse* w = room.get();
  const float proficiency = w && w->warehouseSave ? w->warehouseSave->Proficiency : 0.0f;
  // Damage of one blow: a proficiency of 2 with a skill count of 50 gives 2 * 1.5 = 3.
  return proficiency * (1 + 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_9));
}

int32_t AIWaiter_Timberjack::resMaxHp() const {
  // The table refuses rows below 1; the all-zero row of a missing sheet is
  // held to the same rule, so that a chop never counts logs without end.
  return std::max(1, workerBase_proper ? workerBase_proper->DropATKtoWood : 1);
}

void AIWaiter_Timberjack::OnInit(Warehouse* warehouse, Transform* model, int32_t slot) {
  index = slot;
  room = warehouse;
  // The pieces and the saved load must both be in place before SetWoodMode below, which shows as
  // many pieces as there are logs.
  woodObjs.clear();
  Transform* stack = ChildPath(model, {1, 1, 0, 2, 1, 0});
  woodStack_ = stack ? stack->gameObject() : nullptr;
  if (stack)
    for (Transform* piece : stack->children()) woodObjs.emplace_back(piece->gameObject());
  else
    engine::Log::Error("伐木工模型缺少木头节点");
  planker = model && model->childCount() > 0 ? model->GetChild(0)->gameObject() : nullptr;
  value_wood = 0;
  if (WarehouseSave* save = warehouse ? warehouse->warehouseSave : nullptr) {
    if (InRange(save->value_wood, index))
      value_wood = save->value_wood[static_cast<size_t>(index)];
    else
      engine::Log::Error("仓库存档的木头数组越界：" + std::to_string(index));
  }
  SetWoodMode();
  const int32_t house = warehouse ? warehouse->index : 0;
  workerBase_proper = &HandymanAtt_DataGetter::GetDataByIndex(house);
  const WarehouseSave* save = warehouse ? warehouse->warehouseSave : nullptr;
  // The upgrade row advances once per ten levels: level 37 asks for step 3. Without a save, the
  // house index plus one stands in for the id, at step 0.
  workerLv_proper = &HandymanUP_DataGetter::GetDataBySameID(save ? save->id : house + 1, save ? save->level / 10 : 0);
  ai = GetComponent<AiMove_Timberjack>();
  if (AiMove_Timberjack* mover = ai.get()) {
    mover->Init(model);
    mover->aiType = AiType::worker;
  }
  // Set ahead of the sitting pose and the seat direction. From here on Update runs, and its idle
  // timer decides on the first job.
  workerState = lumberjackState::idle;
  begin = true;
  if (AiMove_Timberjack* mover = ai.get()) mover->SetAiAnimator(AiState::sit);
  SetSitDic();
}

void AIWaiter_Timberjack::CreatNewWood() {
  const Warehouse* w = room.get();
  const int32_t capacity = w && w->warehouseSave ? static_cast<int32_t>(w->warehouseSave->Capacity) : 0;
  // The first piece is the pattern for the copies, so a model without one keeps an empty stack
  // whatever the capacity.
  if (woodObjs.empty() || !woodObjs.front()) return;
  while (static_cast<int32_t>(woodObjs.size()) < capacity) {
    engine::GameObject* first = woodObjs.front().get();
    Transform* parent = first->transform()->parent();
    // A new piece goes 0.5 above the last but one, which builds two columns: with pieces 0 and 1
    // side by side, piece 2 lands on 0 and piece 3 on 1. With a single piece the copy goes on top
    // of it. Pieces are not removed if the capacity drops.
    const size_t below = woodObjs.size() >= 2 ? woodObjs.size() - 2 : 0;
    const engine::GameObject* under = woodObjs[below].get();
    engine::GameObject* copy = engine::Instantiate(first, parent);
    const Vector3 base = under ? under->transform()->localPosition() : first->transform()->localPosition();
    copy->transform()->setLocalPosition(base + Vector3{0, 0.5f, 0});
    woodObjs.emplace_back(copy);
  }
}

void AIWaiter_Timberjack::SetWoodMode() {
  // Shows the pieces from the bottom up: a load of 3 shows pieces 0 to 2 and hides the others.
  for (size_t k = 0; k < woodObjs.size(); ++k)
    if (engine::GameObject* piece = woodObjs[k].get()) piece->SetActive(static_cast<int32_t>(k) < value_wood);
}

void AIWaiter_Timberjack::ShowWorking(bool shown) {
  if (engine::GameObject* p = planker.get()) p->SetActive(shown);
  if (engine::GameObject* s = woodStack_.get()) s->SetActive(shown);
}

void AIWaiter_Timberjack::SetSitDic() {
  // Planker and log stack are hidden even when the seat has no known direction and the rotation is
  // left alone below.
  ShowWorking(false);
  const Warehouse* w = room.get();
  if (!w || w->index > 3 || index > 5 || index < 0) return;
  // Seats 0 and 1 face 90 degrees, 2 and 3 face -90, and 4 and 5 face 0.
  const float yaw = index <= 1 ? 90.0f : index <= 3 ? -90.0f : 0.0f;
  transform()->setRotation(Quaternion::Euler(0, yaw, 0));
}

void AIWaiter_Timberjack::ParbolicAnimat(Vector3 start, Vector3 end, std::function<void()> action) {
  ParabolicEff::ParbolicAnimat(start, end, std::move(action), kLogFlightSpeed, kLogFlightHeight);
}

void AIWaiter_Timberjack::Update() {
  if (!begin) return;
  if (const AiMove_Timberjack* mover = ai.get()) {
    const Transform* model = mover->m_modelTrans.get();
    const engine::Renderer* shown = modelRenderer_.FindBelow(model);
    // Blows are heard only while the model's renderer is visible.
    playMusicEff = shown && shown->isVisible();
  }
  switch (workerState) {
    case lumberjackState::idle:
      state_downTime -= engine::Time::deltaTime();
      if (state_downTime <= 0) {
        state_downTime = kIdleCheck;
        IdleCheck();
      }
      break;
    case lumberjackState::Collect_ing: atkCD -= engine::Time::deltaTime(); break;
    case lumberjackState::Delivery_return:
      // Only a full load lets him walk home undisturbed. With room left he looks for a tree at the
      // next Update; if that puts him in idle, the mover still finishes the walk to his seat.
      if (value_wood < volumeMax_wood()) ChangeWorkerState(lumberjackState::Collect_goto);
      break;
    default: break;
  }
}

void AIWaiter_Timberjack::IdleCheck() {
  // Three outcomes: with a load and a room that accepts it he delivers; with a load and both rooms
  // full he stays seated; otherwise he fells until full, even when empty-handed and no room needs
  // wood yet.
  const bool need = CheckNeedResRoom_StartWork();
  // CheckNeedResRoom2 also enters him in the room's delivery list, so it comes last and runs only
  // when there is something to carry.
  if (need && value_wood > 0 && CheckNeedResRoom2()) {
    ChangeWorkerState(lumberjackState::Delivery_gotoRoom);
    ShowWorking(true);
    SetWoodMode();
    return;
  }
  if (!need && value_wood > 0) return;
  if (value_wood < volumeMax_wood()) {
    ChangeWorkerState(lumberjackState::Collect_goto);
    ShowWorking(true);
    SetWoodMode();
  }
}

void AIWaiter_Timberjack::ChangeWorkerState(lumberjackState state) {
  // Asking for the current state does nothing, so a second log that lands once he is already
  // delivering does not restart the walk.
  if (state == workerState) return;
  // Leaving the felling state frees the tree for others, but only if it is still held by this
  // worker.
  if (workerState == lumberjackState::Collect_ing) {
    if (WildResTab* tree = wildResTab.get())
      if (tree->curAi_Collect == this) tree->curAi_Collect.reset();
    wildResTab.reset();
  }
  // Stored before the handler runs, because a handler may change the state again, as CheckWilRes
  // does when it finds no tree; storing it afterwards would overwrite that choice.
  workerState = state;
  switch (state) {
    case lumberjackState::Collect_goto: CheckWilRes(); break;
    case lumberjackState::Collect_ing: BeginCollect(); break;
    case lumberjackState::Delivery_gotoRoom: Delivery_GotoRoom(); break;
    case lumberjackState::Delivery_return: Delivery_return(); break;
    default: break;
  }
}

// ---- Trees ----

namespace {
// Warehouses with an odd index use the trees on the right; even ones, or a missing warehouse, use
// the left.
const std::vector<engine::Ref<WildResGroup>>& Side(const Warehouse* w) {
  WildResourceMgr* mgr = WildResourceMgr::Ins();
  return w && w->index % 2 == 1 ? mgr->wildResGroupList_right : mgr->wildResGroupList_left;
}

template <class Visit>
void EachFreeTree(const Warehouse* w, Visit visit) {
  for (const auto& group : Side(w)) {
    const WildResGroup* g = group.get();
    if (!g) continue;
    for (const auto& t : g->wildResTabList)
      if (WildResTab* tree = t.get(); tree && tree->IsFree()) visit(tree);
  }
}
}  // namespace

bool AIWaiter_Timberjack::HasFreeTree() const {
  bool any = false;
  EachFreeTree(room.get(), [&any](WildResTab*) { any = true; });
  return any;
}

void AIWaiter_Timberjack::CheckWilRes() {
  std::vector<WildResTab*> candidates;
  const Vector3 here = transform()->position();
  EachFreeTree(room.get(), [&](WildResTab* tree) {
    // The distance is kept on the tree itself as a sort key, so it is valid only within this
    // search; another worker's search overwrites it.
    tree->disSort = Vector3::Distance(here, tree->transform()->position());
    candidates.push_back(tree);
  });
  if (candidates.empty()) {
    // No free tree: a part load goes to the room chosen earlier, if there is one, otherwise he
    // turns idle and the idle check tries again later.
    ChangeWorkerState(value_wood > 0 && curShopRoom ? lumberjackState::Delivery_gotoRoom : lumberjackState::idle);
    return;
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const WildResTab* a, const WildResTab* b) { return a->disSort < b->disSort; });
  WildResTab* tree = candidates.front();
  wildResTab = tree;
  // The tree is claimed when the walk starts, not on arrival.
  tree->curAi_Collect = this;
  Transform* spot = tree->collectPos ? tree->collectPos.get() : tree->transform();
  engine::Ref<AIWaiter_Timberjack> self(this);
  if (AiMove_Timberjack* mover = ai.get())
    mover->SetAiTarget(spot, [self](AiMove_Base*) {
      if (AIWaiter_Timberjack* t = self.get()) t->ChangeWorkerState(lumberjackState::Collect_ing);
    });
}

void AIWaiter_Timberjack::BeginCollect() {
  atkCD = -1;
  // Each tree starts with full hit points; damage left from the previous one does not carry over.
  resHp = static_cast<float>(resMaxHp());
  if (const WildResTab* tree = wildResTab.get()) {
    const Vector3 at = tree->transform()->position();
    // Looks at the tree at his own height, so the model turns without tilting.
    transform()->LookAt({at.x, transform()->position().y, at.z});
  }
  if (AiMove_Timberjack* mover = ai.get()) mover->SetAiAnimator(AiState::atk);
}

// Handles one blow. The tree shakes and the sound plays even with a full load; only the damage,
// the logs and the effects at the end are skipped then.
void AIWaiter_Timberjack::AtkAnimatEnd() {
  WildResTab* tree = wildResTab.get();
  if (!tree) return;
  tree->PlayTreeHitAnimta();
  if (playMusicEff) FunctionMerge::PlayMusicEff(MusicEffType::M_CutTree);
  const int32_t full = volumeMax_wood();
  if (value_wood >= full) return;
  atkCD = atkMaxCD();
  resHp -= hit();
  const Vector3 treePos = tree->transform()->position();
  const int32_t modelIndex = tree->curModelIndex;
  if (resHp <= 0) {
    // Logs this swing makes; beyond a full load they would be capped away.
    const int32_t drop = resMaxHp();
    int32_t logs = 0;
    // One blow can yield several logs. With 10 hit points per log and a hit of 25, 10 falls to
    // -15, then rises to -5 and 5, which makes 2 logs. The second condition ends the count one
    // past a full load, and the surplus is capped below.
    while (resHp <= 0 && value_wood + logs <= full) {
      resHp += static_cast<float>(drop);
      ++logs;
    }
    // The remainder is dropped: after the 2 logs above, the next one starts at 10 again, not at 5.
    resHp = static_cast<float>(drop);
    value_wood += logs;
    if (AiMove_Timberjack* mover = ai.get())
      if (AiUISet* ui = mover->aiBase_Col.get()) ui->ShowBubble(BubbleType::timberjackWorking, room ? room->index : 0);
    value_wood = std::min(value_wood, full);
    // Saved before the log lands, so a log in flight is already counted; its piece becomes visible
    // only in LogLanded.
    WriteLoad();
    wildResWoodPos = {treePos.x, 0.5f, treePos.z};
    // The log flies to the topmost piece of the new load, or to the worker himself if the stack
    // lacks that piece. One flight stands for all logs of the blow.
    const int32_t top = value_wood - 1;
    const Vector3 end = InRange(woodObjs, top) && woodObjs[static_cast<size_t>(top)]
                            ? woodObjs[static_cast<size_t>(top)]->transform()->position()
                            : transform()->position();
    engine::Ref<AIWaiter_Timberjack> self(this);
    engine::Ref<WildResTab> from(tree);
    ParbolicAnimat(wildResWoodPos, end, [self, from] {
      if (AIWaiter_Timberjack* t = self.get()) t->LogLanded(from);
    });
  }
  FunctionMerge::Spawn("felling_hit", treePos);
  FunctionMerge::Spawn(modelIndex < 2 ? "leaf_eff" : "muxie", treePos);
}

// The tree is passed in from the moment of the blow, since wildResTab may have been released or
// replaced while the log was in the air.
void AIWaiter_Timberjack::LogLanded(engine::Ref<WildResTab> from) {
  SetWoodMode();
  const int32_t full = volumeMax_wood();
  // One unit per landed log; a tree already used up gives no more.
  if (WildResTab* tree = from.get(); tree && !tree->die())
    if (tree->Collected() && value_wood < full) ChangeWorkerState(lumberjackState::Collect_goto);
  // A full load ends the felling even if the tree has more to give, and the state change frees it
  // for others.
  if (value_wood >= full) {
    if (AiMove_Timberjack* mover = ai.get()) mover->SetAiAnimator(AiState::stop);
    ChangeWorkerState(lumberjackState::Delivery_gotoRoom);
  }
}

void AIWaiter_Timberjack::WriteLoad() {
  WarehouseSave* save = room ? room->warehouseSave : nullptr;
  if (save && InRange(save->value_wood, index)) save->value_wood[static_cast<size_t>(index)] = value_wood;
}

// ---- Rooms ----

bool AIWaiter_Timberjack::Built(const Area_Store* shop) { return shop && shop->shopRoomSave; }

namespace {
// Free wood space by the stock already there, without counting deliveries on their way.
int32_t Space(const Area_Store* shop) { return shop ? shop->volume_Max() - shop->volume_wood() : 0; }

int32_t Underway(const Area_Store* shop) {
  int32_t n = 0;
  for (const auto& t : shop->volumeWood_Delivery) n += t ? 1 : 0;
  return n;
}
}  // namespace

// Tells whether either built room has space now, ignoring workers on their way. It can therefore
// be true while CheckNeedResRoom2 turns the worker away.
bool AIWaiter_Timberjack::CheckNeedResRoom_StartWork() const {
  const Warehouse* w = room.get();
  if (!w) return false;
  return (Built(w->shopRoom1.get()) && Space(w->shopRoom1.get()) > 0) ||
         (Built(w->shopRoom2.get()) && Space(w->shopRoom2.get()) > 0);
}

void AIWaiter_Timberjack::JoinDelivery(Area_Store* shop) {
  if (!shop) return;
  // A worker is listed at most once per room; a second entry would count his load twice in
  // Underway.
  for (const auto& t : shop->volumeWood_Delivery)
    if (t.get() == this) return;
  shop->volumeWood_Delivery.emplace_back(this);
}

void AIWaiter_Timberjack::LeaveDelivery(Area_Store* shop) {
  if (!shop) return;
  auto& list = shop->volumeWood_Delivery;
  // Entries of workers that no longer exist are cleared out along with his own.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& t) { return t.get() == this || !t; }),
             list.end());
}

bool AIWaiter_Timberjack::CheckNeedResRoom2() {
  // He leaves his old room's list first, so that his own delivery does not count against the space
  // he is about to ask for. This also makes it harmless to call this twice in a row, as IdleCheck
  // and Delivery_GotoRoom do.
  LeaveDelivery(curShopRoom.get());
  const Warehouse* w = room.get();
  if (!w) return false;
  const int32_t load = volumeMax_wood();
  Area_Store* r1 = Built(w->shopRoom1.get()) ? w->shopRoom1.get() : nullptr;
  Area_Store* r2 = Built(w->shopRoom2.get()) ? w->shopRoom2.get() : nullptr;
  // Each worker on his way is counted with a full load, whatever he really carries. A room for 40
  // with 10 in stock, 2 workers under way and a capacity of 8 needs 30 - 16 = 14.
  const auto need = [load](const Area_Store* shop) { return shop ? Space(shop) - Underway(shop) * load : 0; };
  const int32_t need1 = need(r1), need2 = need(r2);
  Area_Store* chosen = nullptr;
  if (!r2) {
    chosen = need1 >= 1 ? r1 : nullptr;
  } else if (need1 >= 1 && need2 >= 1) {
    // Stock and logs under way per forger; no forgers give infinity or, with
    // no wood either, not a number, which never compares smaller.
    const auto perForger = [](const Area_Store* shop, int32_t n) {
      return static_cast<float>(shop->volume_Max() - n) / static_cast<float>(shop->ForgeList.size());
    };
    // The room with less wood per forger wins. With the need of 14 above and 2 forgers it has (40
    // - 14) / 2 = 13; another room for 40 with a need of 30 and 1 forger has 10 and is chosen. A
    // tie goes to the second room.
    chosen = perForger(r1, need1) < perForger(r2, need2) ? r1 : r2;
  } else if (need1 >= 1) {
    chosen = r1;
  } else if (need2 >= 1) {
    chosen = r2;
  }
  if (!chosen) return false;
  curShopRoom = chosen;
  JoinDelivery(chosen);
  return true;
}

bool AIWaiter_Timberjack::CheckNeedResRoom3() {
  Area_Store* current = curShopRoom.get();
  // Looks at the stock alone: the chosen room stays as long as it has any space, otherwise the
  // other built room takes over and his entry moves to its list.
  if (current && Space(current) > 0) return true;
  const Warehouse* w = room.get();
  if (!w) return false;
  Area_Store* other = nullptr;
  if (current == w->shopRoom1.get()) other = Built(w->shopRoom2.get()) ? w->shopRoom2.get() : nullptr;
  else other = Built(w->shopRoom1.get()) ? w->shopRoom1.get() : nullptr;
  if (!other || Space(other) <= 0) return false;
  LeaveDelivery(current);
  curShopRoom = other;
  JoinDelivery(other);
  return true;
}

void AIWaiter_Timberjack::Delivery_GotoRoom() {
  if (!CheckNeedResRoom2()) {
    ChangeWorkerState(lumberjackState::Delivery_return);
    return;
  }
  if (!CheckNeedResRoom3()) {
    LeaveDelivery(curShopRoom.get());
    ChangeWorkerState(lumberjackState::Delivery_return);
    return;
  }
  const Area_Store* shop = curShopRoom.get();
  const Area_Store_Path* path = shop ? shop->shopRoomPath() : nullptr;
  Transform* unload = path && !path->WarehousePos.empty() ? path->WarehousePos.front() : nullptr;
  if (!unload) {
    engine::Log::Error("房间缺少卸木点：" + std::to_string(shop ? shop->id : 0));
    ChangeWorkerState(lumberjackState::Delivery_return);
    return;
  }
  engine::Ref<AIWaiter_Timberjack> self(this);
  if (AiMove_Timberjack* mover = ai.get())
    mover->SetAiTarget(unload, [self](AiMove_Base*) {
      if (AIWaiter_Timberjack* t = self.get()) t->ArrivedRoom();
    });
}

void AIWaiter_Timberjack::ArrivedRoom() {
  Area_Store* shop = curShopRoom.get();
  // What the room hands back becomes his remaining load, which is then saved and shown.
  if (shop) value_wood = shop->DeliveryToWarehouse(value_wood);
  WriteLoad();
  SetWoodMode();
  LeaveDelivery(shop);
  if (value_wood > 0) {
    // Called directly for the rest of the load: he is already in the delivery state, so
    // ChangeWorkerState would ignore the request.
    Delivery_GotoRoom();
    return;
  }
  const bool need = CheckNeedResRoom_StartWork();
  if (need && HasFreeTree()) {
    ChangeWorkerState(lumberjackState::Collect_goto);
    return;
  }
  // With both rooms full the choice is forgotten, so a later search without trees does not send
  // him back to this room.
  if (!need) curShopRoom.reset();
  ChangeWorkerState(lumberjackState::Delivery_return);
}

void AIWaiter_Timberjack::Delivery_return() {
  const Warehouse* w = room.get();
  const WarehousePath* path = w ? w->warehousePath.get() : nullptr;
  Transform* spot = path && InRange(path->worker_Pos, index) ? path->worker_Pos[static_cast<size_t>(index)].get() : nullptr;
  if (!spot) return;
  engine::Ref<AIWaiter_Timberjack> self(this);
  engine::Ref<Transform> home(spot);
  if (AiMove_Timberjack* mover = ai.get())
    mover->SetAiTarget(spot, [self, home](AiMove_Base*) {
      AIWaiter_Timberjack* t = self.get();
      if (!t) return;
      // Idle is set inside the arrival callback, so the mover's clip choice right after it plays
      // "sit".
      t->ChangeWorkerState(lumberjackState::idle);
      t->SetSitDic();
      if (Transform* h = home.get()) {
        // Arrival counts from within kArriveDistance, so he is put exactly on the seat. The agent
        // is warped there too, to keep its own position in step with the transform.
        t->transform()->setPosition(h->position());
        if (engine::NavMeshAgent* a = t->ai ? t->ai->agent() : nullptr) a->Warp(h->position());
      }
    });
}

}  // namespace Korvel
