#pragma once
// The main tasks of the chapter: up to three active tasks, each a quest row
// of the current phase. Every 0.75 s each open task's checker says whether it
// is done (keeping its progress current for the screens); a done task is
// marked finished and announced, and its reward waits on the quest screen.
// Counted tasks (gold earned, monsters killed, recruitments) advance through
// AddCompletionNum.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/TaskDecideCheck.h"
#include "game/shop/TaskType.h"
#include "game/tables/sheets/Quest.h"

namespace Korvel {

struct TaskDataSave;

class QuestManage : public Singleton<QuestManage> {
 public:
  // The current chapter's task record; fetched by OnInit, none before.
  TaskDataSave* taskSave = nullptr;
  // The quest row of each slot, refreshed by each check.
  std::array<Quest_PropertyBase*, 3> Task_proper{};
  std::vector<TaskDecideCheck::Checker> CheckMethods;
  TaskProper taskProper;
  TaskDecideCheck check;
  float checkTime = 0;
  float checkTimeInterval = 0.75f;

  // Guidance chosen on the quest screen (kept across scenes): the kind and
  // row index of the task the player asked for, and where the home screen
  // shows its hand once the camera has arrived.
  static inline TaskType taskTipsType = TaskType::None;
  static inline int32_t taskIdIndex = 0;
  static inline std::string taskTipsByteStr;  // the screen the hint hand waits for
  static inline engine::Ref<engine::Transform> taskTipsHead;

  void OnInit();
  void Update() override;
  // Checks every open slot now.
  void CheckTask();
  // Progress for the open slots of a counted task kind; a slot that reaches
  // its target is announced and marked finished.
  void AddCompletionNum(TaskType task, const BigInt& num);
  // Points the player at the place where the task with row index `index` of
  // the current phase is done: a pointer there and the camera gliding to it,
  // the home screen's hand once it has arrived.
  void ToComplete(int32_t index);
  // The home screen's hand at taskTipsHead, once; then no place is kept.
  void ShowTipsHand();
};

}  // namespace Korvel
