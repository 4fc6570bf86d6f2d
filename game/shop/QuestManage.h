#pragma once
// The main tasks of the chapter: counted tasks (gold earned, monsters killed,
// recruitments) advance here. The periodic checks, the checkers and the
// guidance come with the main tasks' own work.
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/TaskType.h"

namespace Korvel {

struct TaskDataSave;

class QuestManage : public Singleton<QuestManage> {
 public:
  QuestManage() { DisableFrameCalls(); }

  // The current chapter's task record; fetched by OnInit, none before.
  TaskDataSave* taskSave = nullptr;

  void OnInit();
  // Progress for the open slots of a counted task type; a slot that reaches
  // its target is announced and marked finished.
  void AddCompletionNum(TaskType task, const BigInt& num);
};

}  // namespace Korvel
