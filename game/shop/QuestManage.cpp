/*
 * Finishes the chapter's tasks in two ways: a timed check that runs each slot's checker, and
 * direct counting through AddCompletionNum. Both work on the saved record in taskSave, find the
 * quest row by phase and row index, and set state to 1 with an announcement, so a finished slot is
 * passed over afterwards. ToComplete serves guidance instead: it places a pointer, sends the
 * camera off and leaves ShowTipsHand to run on arrival. OnInit has to fetch the record first, as
 * the checks, the counting and ToComplete return without it.
 */
#include "game/shop/QuestManage.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/storage/Warehouse.h"

namespace Korvel {

namespace {

// Slots that every array of the record holds (a damaged save may disagree).
size_t SlotCount(const TaskDataSave& t) {
  // A loop bounded by the shortest array cannot index past the others: sizes 3, 3, 2 and 3 give
  // two slots.
  return std::min({t.taskId.size(), t.taskIndex.size(), t.state.size(), t.completionNum.size()});
}

constexpr int32_t kAllPhasesDone = 1000;

}  // namespace

void QuestManage::OnInit() {
  if (!taskSave) taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  Task_proper = {};
  taskProper = TaskProper{};
  CheckMethods = TaskDecideCheck::Methods(check);
}

void QuestManage::Update() {
  // The timer stands still during a scene load, so no check runs then.
  if (GameEntry::IsLoadingScene()) return;
  if (!taskSave || taskSave->phase >= kAllPhasesDone) return;
  checkTime += engine::Time::deltaTime();
  if (checkTime > checkTimeInterval) CheckTask();
}

void QuestManage::CheckTask() {
  // Reset here and not in Update, so a direct call also puts the next timed check off by a full
  // interval.
  checkTime = 0;
  if (!taskSave) return;
  TaskDataSave& t = *taskSave;
  const size_t slots = std::min(SlotCount(t), Task_proper.size());
  for (size_t i = 0; i < slots; ++i) {
    if (t.taskId[i] <= 0 || t.taskIndex[i] < 0) continue;
    Quest_PropertyBase& row = Quest_DataGetter::GetDataBySameID(t.phase, t.taskIndex[i]);
    // Stored before the state test, so a finished slot has its row here too.
    Task_proper[i] = &row;
    if (t.state[i] != 0) continue;
    // One shared argument is refilled for each slot; it points into the quest row and does not
    // copy it.
    taskProper.ConditionId = &row.objID;
    taskProper.ConditionNum = &row.objNum;
    taskProper.index = static_cast<int32_t>(i);
    // Kinds without a checker (above 22, or none) never finish.
    if (row.Type < 1 || static_cast<size_t>(row.Type) > CheckMethods.size()) continue;
    // Types count from 1 and checkers from 0: type 5 runs CheckMethods[4].
    if (!CheckMethods[static_cast<size_t>(row.Type - 1)](taskProper)) continue;
    t.state[i] = 1;
    TipsMgr::Ins()->Taskfinish(row.Type);
    if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->ShowTaskTips();
  }
}

void QuestManage::AddCompletionNum(TaskType task, const BigInt& num) {
  if (!taskSave) return;
  if (task != TaskType::gold && task != TaskType::killMonster && task != TaskType::Recruit) return;
  TaskDataSave& t = *taskSave;
  for (size_t i = 0; i < SlotCount(t); ++i) {
    // taskId is compared with the task kind, so one call can advance several slots of the same
    // kind.
    if (t.taskId[i] <= 0 || t.taskId[i] != static_cast<int32_t>(task) || t.state[i] == 1) continue;
    t.completionNum[i] += num;
    const auto& objNum = Quest_DataGetter::GetDataBySameID(t.phase, t.taskIndex[i]).objNum;
    // A row without a target keeps counting and never finishes.
    if (objNum.empty() || t.completionNum[i] < BigIntFromInt64(objNum[0])) continue;
    TipsMgr::Ins()->Taskfinish(t.taskId[i]);
    t.state[i] = 1;
  }
}

void QuestManage::ToComplete(int32_t index) {
  if (!taskSave) return;
  Quest_PropertyBase& row = Quest_DataGetter::GetDataBySameID(taskSave->phase, index);
  engine::GameObject* made = FunctionMerge::Spawn("ToComplete");
  if (!made) return;
  engine::Transform* pointer = made->transform();
  pointer->setRotation(engine::Quaternion::Euler(40, 136, 0));
  // Ids count from 1, so a first id of 3 gives k = 2. A row without ids gives -1, which the anchor
  // and site tests below reject.
  const int32_t k = row.objID.empty() ? -1 : row.objID[0] - 1;
  // Of the kinds below only 19 and 20 set taskTipsHead; for the others the hand shows only if a
  // place was set before.
  auto arrived = [this] { ShowTipsHand(); };
  // Room kinds: the pointer at the room's anchor, the camera to the room.
  auto toRoom = [&](const SceneEffertAnchor::Nodes SceneEffertAnchor::*anchorList, CamToTrans kind) {
    const SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
    if (anchors && k >= 0 && static_cast<size_t>(k) < (anchors->*anchorList).size())
      if (engine::Transform* anchor = (anchors->*anchorList)[static_cast<size_t>(k)].get())
        pointer->setPosition(anchor->position());
    CameraExcursion::Ins()->MoveCamera(kind, k, arrived);
  };
  // Room kinds return from their case because toRoom has already moved the camera. Cases that
  // break share the move at the end, which goes to wherever the pointer stands by then.
  switch (row.Type) {
    case 1: case 2: case 3: case 4: case 21: case 22:
      toRoom(&SceneEffertAnchor::LookShopRoomPos, CamToTrans::CamTo_ShopRoom);
      return;
    case 5: case 6:
      toRoom(&SceneEffertAnchor::LookShopRoomworkingArea, CamToTrans::CamTo_ShopRoom_Foge);
      return;
    case 9:
      pointer->setLocalPosition({8.3f, 16.7f, 82.4f});
      break;
    case 10: case 11:
      // The current combat point's mob place, or its boss place.
      if (MapCombat* site = BattleSystem::Ins()->battleTab.get())
        pointer->setPosition(row.Type == 10 ? site->monsterPosPath.mobsPos : site->monsterPosPath.bossPos);
      break;
    case 19: case 20: {
      // The craftsman houses' sites, crew by crew.
      static constexpr engine::Vector3 kCrewSites[] = {{75.3f, 0.0012f, 21.3f},
                                                       {-53.45794f, 0.0012f, 21.27968f},
                                                       {75.3f, 0.0012f, -46.9f},
                                                       {-53.45796f, 0.0012f, -46.92f}};
      if (k >= 0 && k < 4) pointer->setPosition(kCrewSites[k]);
      Warehouse* house = WarehouseMgr::Ins()->At(k);
      WarehousePath* path = house ? house->warehousePath.get() : nullptr;
      taskTipsHead = path ? path->waitopen_Pos.get() : nullptr;
      break;
    }
    default:
      return;
  }
  CameraExcursion::Ins()->MoveCamera(pointer->position(), arrived, -1);
}

void QuestManage::ShowTipsHand() {
  if (!taskTipsHead) return;
  if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->ShowTipsHand(taskTipsHead.get());
  // Cleared even when the home screen is absent, so an old place does not turn up at a later
  // arrival.
  taskTipsHead = nullptr;
}

}  // namespace Korvel
