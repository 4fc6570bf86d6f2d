#include "game/shop/QuestManage.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"

namespace Korvel {

namespace {

// Slots that every array of the record holds (a damaged save may disagree).
size_t SlotCount(const TaskDataSave& t) {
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
  if (GameEntry::IsLoadingScene()) return;
  if (!taskSave || taskSave->phase >= kAllPhasesDone) return;
  checkTime += engine::Time::deltaTime();
  if (checkTime > checkTimeInterval) CheckTask();
}

void QuestManage::CheckTask() {
  checkTime = 0;
  if (!taskSave) return;
  TaskDataSave& t = *taskSave;
  const size_t slots = std::min(SlotCount(t), Task_proper.size());
  for (size_t i = 0; i < slots; ++i) {
    if (t.taskId[i] <= 0 || t.taskIndex[i] < 0) continue;
    Quest_PropertyBase& row = Quest_DataGetter::GetDataBySameID(t.phase, t.taskIndex[i]);
    Task_proper[i] = &row;
    if (t.state[i] != 0) continue;
    taskProper.ConditionId = &row.objID;
    taskProper.ConditionNum = &row.objNum;
    taskProper.index = static_cast<int32_t>(i);
    // Kinds without a checker (above 22, or none) never finish.
    if (row.Type < 1 || static_cast<size_t>(row.Type) > CheckMethods.size()) continue;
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
    if (t.taskId[i] <= 0 || t.taskId[i] != static_cast<int32_t>(task) || t.state[i] == 1) continue;
    t.completionNum[i] += num;
    const auto& objNum = Quest_DataGetter::GetDataBySameID(t.phase, t.taskIndex[i]).objNum;
    // A row without a target keeps counting and never finishes.
    if (objNum.empty() || t.completionNum[i] < BigIntFromInt64(objNum[0])) continue;
    TipsMgr::Ins()->Taskfinish(t.taskId[i]);
    t.state[i] = 1;
  }
}

void QuestManage::ShowTipsHand() {
  if (!taskTipsHead) return;
  if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->ShowTipsHand(taskTipsHead.get());
  taskTipsHead = nullptr;
}

}  // namespace Korvel
