#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The main-task phase of a chapter and its three task slots.
struct TaskDataSave {
  static constexpr const char* kTypeName = "Korvel.TaskDataSave";
  int32_t phase = 0;  // -1 when the phase has no tasks
  NetArray<int32_t> taskId;
  NetArray<int32_t> taskIndex;
  NetArray<int32_t> state;
  int32_t accompNum = 0;
  NetArray<BigInt> completionNum;
  float taskTime = 0;

  TaskDataSave() = default;
  explicit TaskDataSave(int32_t _id) { Init(_id); }
  // Puts the phase's tasks of sorting 1, 2 and 3 into the slots.
  void Init(int32_t _id);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(phase);
    KORVEL_FIELD(taskId);
    KORVEL_FIELD(taskIndex);
    KORVEL_FIELD(state);
    KORVEL_FIELD(accompNum);
    KORVEL_FIELD(completionNum);
    KORVEL_FIELD(taskTime);
  }
  bool operator==(const TaskDataSave&) const = default;
};

}  // namespace Korvel
