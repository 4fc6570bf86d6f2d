#include "game/shop/QuestManage.h"

#include "game/save/PlayerDataMgr.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/Quest.h"

namespace Korvel {

void QuestManage::OnInit() {
  if (!taskSave) taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
}

void QuestManage::AddCompletionNum(TaskType task, const BigInt& num) {
  if (!taskSave || taskSave->taskId.IsNull()) return;
  if (task != TaskType::gold && task != TaskType::killMonster && task != TaskType::Recruit) return;
  TaskDataSave& t = *taskSave;
  for (size_t i = 0; i < t.taskId.size(); ++i) {
    if (t.taskId[i] <= 0 || t.taskId[i] != static_cast<int32_t>(task) || t.state[i] == 1) continue;
    t.completionNum[i] += num;
    const auto& objNum = Quest_DataGetter::GetDataBySameID(t.phase, t.taskIndex[i]).objNum;
    const int64_t target = objNum.empty() ? 0 : objNum[0];
    if (t.completionNum[i] >= BigIntFromInt64(target)) {
      TipsMgr::Ins()->Taskfinish(t.taskId[i]);
      t.state[i] = 1;
    }
  }
}

}  // namespace Korvel
