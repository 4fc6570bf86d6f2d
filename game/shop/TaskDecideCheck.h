#pragma once
// One checker per main-task kind: whether the task of a slot is done, with
// the slot's progress kept current for the screens where the kind has one.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/tables/family/ColumnTypes.h"

namespace Korvel {

// A task's targets as the checker reads them: the quest row's own arrays
// (not copies) and the slot whose progress the checker may write.
struct TaskProper {
  IntArray* ConditionId = nullptr;
  LongArray* ConditionNum = nullptr;
  int32_t index = 0;
};

class TaskDecideCheck {
 public:
  using Checker = std::function<bool(TaskProper&)>;
  // The 22 checkers in declaration order: entry T - 1 checks task kind T.
  static std::vector<Checker> Methods(TaskDecideCheck& check);

  bool BuildShopRoom(TaskProper& p);
  bool UpShopRoomLv(TaskProper& p);
  bool UpShopRoomTime(TaskProper& p);
  bool UpgradeShopRoomSit(TaskProper& p);
  bool UpgradeShopRoomForgeLv(TaskProper& p);
  bool UpgradeShopRoomWaiterLv(TaskProper& p);
  bool Task7(TaskProper& p);
  bool Task8(TaskProper& p);
  bool UpgradeCustomerFlow(TaskProper& p);
  bool CheckKillMonsterNum(TaskProper& p);
  bool CheckKillBossNum(TaskProper& p);
  bool CheckRecruitNum(TaskProper& p);
  bool UpHeroiceLv(TaskProper& p);
  bool CheckHeroiceStarLv(TaskProper& p);
  bool CheckTowerLevel(TaskProper& p);
  bool UnlockTechSkill(TaskProper& p);
  bool UpTechSkillLv(TaskProper& p);
  bool Gold(TaskProper& p);
  bool UpgradeLumberjack(TaskProper& p);
  bool UnlockLumberjack(TaskProper& p);
  bool UnlockShopManager(TaskProper& p);
  bool UpShopManager(TaskProper& p);
};

}  // namespace Korvel
