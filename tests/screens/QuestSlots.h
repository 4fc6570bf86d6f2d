#pragma once
// The current chapter's quest record with the given phase and slots (types,
// row indices, states), no progress and nothing claimed yet.
#include <utility>
#include <vector>

#include "game/save/PlayerDataMgr.h"

namespace korvel::test {

inline Korvel::TaskDataSave& QuestSlots(int phase, std::vector<int> types, std::vector<int> indices,
                                        std::vector<int> states) {
  Korvel::TaskDataSave& t = *Korvel::PlayerDataMgr::Ins()->GetTaskData(-1);
  t.phase = phase;
  t.taskId = Korvel::NetArray<int32_t>::Of(std::move(types));
  t.taskIndex = Korvel::NetArray<int32_t>::Of(std::move(indices));
  t.state = Korvel::NetArray<int32_t>::Of(std::move(states));
  t.completionNum = Korvel::NetArray<Korvel::BigInt>{0, 0, 0};
  t.accompNum = 0;
  return t;
}

}  // namespace korvel::test
