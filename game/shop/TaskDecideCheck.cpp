/*
 * Decides whether a town task is finished. Methods returns the checkers as a list in fixed order;
 * a checker takes a TaskProper, reads its targets from ConditionNum and ConditionId, and compares
 * them with the state it gets through PlayerDataMgr. Many checkers also store what they measured
 * in the task's completionNum slot, while others only read that slot and rely on it having been
 * counted beforehand. A target the row lacks yields no value, and a checker that needs it answers
 * false.
 */
#include "game/shop/TaskDecideCheck.h"

#include <optional>

#include "game/core/numbers/BigInt.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {

// A target of the row; none when the row is shorter (such a task never finishes).
template <class A>
std::optional<typename A::value_type> At(const A* arr, size_t i) {
  if (!arr || i >= arr->size()) return std::nullopt;
  return (*arr)[i];
}

// The progress of the slot in the current chapter's task record.
BigInt* Progress(const TaskProper& p) {
  // The result points into the record itself, so a write through it changes the saved progress
  // directly. It is null when there is no record or the index lies outside completionNum.
  TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t || p.index < 0 || static_cast<size_t>(p.index) >= t->completionNum.size()) return nullptr;
  return &t->completionNum[static_cast<size_t>(p.index)];
}

void Write(const TaskProper& p, const BigInt& value) {
  // Without a progress slot the value is dropped silently; a caller that compares the value itself
  // still reaches its verdict.
  if (BigInt* progress = Progress(p)) *progress = value;
}

bool ReachedNum(const TaskProper& p, const BigInt& value) {
  auto target = At(p.ConditionNum, 0);
  return target && value >= BigIntFromInt64(*target);
}

// The progress, read back after a checker wrote it, against objNum[0].
bool ProgressReachedNum(const TaskProper& p) {
  BigInt* progress = Progress(p);
  return progress && ReachedNum(p, *progress);
}

ShopRoomSave* Room(const TaskProper& p) {
  auto id = At(p.ConditionId, 0);
  return id ? PlayerDataMgr::Ins()->GetShopRoom_ID(*id, -1) : nullptr;
}

// The level of clerk slot objID[1] of the room; none when the slot is not there.
std::optional<int32_t> WaiterLevel(const TaskProper& p, const ShopRoomSave& room) {
  // Slots count from 1 in the row and from 0 in the array: slot 1 reads waiterLv[0], and slot 0 is
  // refused.
  auto slot = At(p.ConditionId, 1);
  if (!slot || *slot < 1 || static_cast<size_t>(*slot) > room.waiterLv.size()) return std::nullopt;
  return room.waiterLv[static_cast<size_t>(*slot - 1)];
}

// Kinds whose progress is a room number: written when the room is owned.
bool RoomNumberReached(TaskProper& p, int32_t ShopRoomSave::*field) {
  // An unowned room leaves the stored progress as it was, rather than setting it to 0.
  ShopRoomSave* room = Room(p);
  if (!room) return false;
  Write(p, room->*field);
  return ReachedNum(p, room->*field);
}

template <class Pred>
int32_t CountHeroes(Pred pred) {
  int32_t n = 0;
  PlayerDataMgr::Ins()->GetAllHeroicRoleSave().ForEach([&](int32_t, const Box<HeroicRoleSave>& hero) {
    if (hero && pred(*hero)) ++n;
  });
  return n;
}

// Kinds that count heroes at objNum[0] or above and finish at objID[0] of them.
bool HeroesReached(TaskProper& p, int32_t HeroicRoleSave::*field) {
  // The two arrays swap their usual roles here. With ConditionNum {10} and ConditionId {3}, heroes
  // at 12, 10 and 7 give progress 2, and the task stays open until a third reaches 10.
  auto least = At(p.ConditionNum, 0);
  auto count = At(p.ConditionId, 0);
  if (!least || !count) return false;
  const int32_t n = CountHeroes([&](const HeroicRoleSave& h) { return h.*field >= *least; });
  Write(p, n);
  return n >= *count;
}

WarehouseSave* Crew(const TaskProper& p) {
  auto id = At(p.ConditionId, 0);
  // Crew ids count from 1 and the saved list from 0.
  return id ? PlayerDataMgr::Ins()->GetWarehousSave(*id - 1, -1) : nullptr;
}

}  // namespace

// A checker is identified only by its position in the returned list, so inserting or moving an
// entry in kOrder shifts the kinds after it. The lambdas hold c by reference, so c has to outlive
// the list.
std::vector<TaskDecideCheck::Checker> TaskDecideCheck::Methods(TaskDecideCheck& c) {
  using M = bool (TaskDecideCheck::*)(TaskProper&);
  static constexpr M kOrder[] = {
      &TaskDecideCheck::BuildShopRoom,         &TaskDecideCheck::UpShopRoomLv,
      &TaskDecideCheck::UpShopRoomTime,        &TaskDecideCheck::UpgradeShopRoomSit,
      &TaskDecideCheck::UpgradeShopRoomForgeLv, &TaskDecideCheck::UpgradeShopRoomWaiterLv,
      &TaskDecideCheck::Task7,                 &TaskDecideCheck::Task8,
      &TaskDecideCheck::UpgradeCustomerFlow,   &TaskDecideCheck::CheckKillMonsterNum,
      &TaskDecideCheck::CheckKillBossNum,      &TaskDecideCheck::CheckRecruitNum,
      &TaskDecideCheck::UpHeroiceLv,           &TaskDecideCheck::CheckHeroiceStarLv,
      &TaskDecideCheck::CheckTowerLevel,       &TaskDecideCheck::UnlockTechSkill,
      &TaskDecideCheck::UpTechSkillLv,         &TaskDecideCheck::Gold,
      &TaskDecideCheck::UpgradeLumberjack,     &TaskDecideCheck::UnlockLumberjack,
      &TaskDecideCheck::UnlockShopManager,     &TaskDecideCheck::UpShopManager,
  };
  std::vector<Checker> methods;
  for (M m : kOrder) methods.push_back([&c, m](TaskProper& p) { return (c.*m)(p); });
  return methods;
}

// Progress is a flag, 1 or 0, and is written even when the room is not owned.
bool TaskDecideCheck::BuildShopRoom(TaskProper& p) {
  const bool owned = Room(p) != nullptr;
  Write(p, owned ? 1 : 0);
  return owned;
}

bool TaskDecideCheck::UpShopRoomLv(TaskProper& p) {
  ShopRoomSave* room = Room(p);
  if (!room) return false;
  Write(p, room->roomLevel);
  // ReachedNum succeeds only if ConditionNum has a first element, which makes the write after it
  // valid. That write alters the array p points to: with target 10 and level 12, both progress and
  // target become 12.
  if (!ReachedNum(p, room->roomLevel)) return false;
  // The row's target follows the level, so that progress and target read the same.
  (*p.ConditionNum)[0] = room->roomLevel;
  return true;
}

bool TaskDecideCheck::UpShopRoomTime(TaskProper& p) { return RoomNumberReached(p, &ShopRoomSave::forgeTimeLv); }

bool TaskDecideCheck::UpgradeShopRoomSit(TaskProper& p) { return RoomNumberReached(p, &ShopRoomSave::forgeLv); }

bool TaskDecideCheck::UpgradeShopRoomForgeLv(TaskProper&) { return false; }

bool TaskDecideCheck::UpgradeShopRoomWaiterLv(TaskProper& p) {
  ShopRoomSave* room = Room(p);
  if (!room) return false;
  auto level = WaiterLevel(p, *room);
  if (!level) return false;
  // Stored progress only rises here, but the verdict uses the clerk's present level and not the
  // stored value.
  if (BigInt* progress = Progress(p); progress && *progress < *level) *progress = *level;
  return ReachedNum(p, *level);
}

bool TaskDecideCheck::Task7(TaskProper&) { return false; }

bool TaskDecideCheck::Task8(TaskProper&) { return false; }

bool TaskDecideCheck::UpgradeCustomerFlow(TaskProper& p) {
  auto target = At(p.ConditionNum, 0);
  if (!target) return false;
  BigInt* progress = Progress(p);
  if (!progress) return false;
  *progress = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1)->lv;
  // Progress is capped at the target: level 12 against target 10 is stored as 10.
  if (*progress > BigIntFromInt64(*target)) *progress = BigIntFromInt64(*target);
  return *progress >= BigIntFromInt64(*target);
}

// Nothing is measured here; the kills must already have been added to the progress slot.
bool TaskDecideCheck::CheckKillMonsterNum(TaskProper& p) { return ProgressReachedNum(p); }

bool TaskDecideCheck::CheckKillBossNum(TaskProper& p) {
  auto target = At(p.ConditionNum, 0);
  // The comparison is strict: target 3 is met once the scene level is 4. Progress holds 1 or 0,
  // not a count.
  const bool done = target && *target < PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  Write(p, done ? 1 : 0);
  return done;
}

bool TaskDecideCheck::CheckRecruitNum(TaskProper& p) { return ProgressReachedNum(p); }

bool TaskDecideCheck::UpHeroiceLv(TaskProper& p) { return HeroesReached(p, &HeroicRoleSave::Level); }

bool TaskDecideCheck::CheckHeroiceStarLv(TaskProper& p) { return HeroesReached(p, &HeroicRoleSave::starLv); }

bool TaskDecideCheck::CheckTowerLevel(TaskProper&) { return true; }

// Any level above 0 finishes the task, and no progress is written.
bool TaskDecideCheck::UnlockTechSkill(TaskProper& p) {
  auto id = At(p.ConditionId, 0);
  return id && PlayerDataMgr::Ins()->GetTechSkillLv(*id) > 0;
}

bool TaskDecideCheck::UpTechSkillLv(TaskProper& p) {
  auto id = At(p.ConditionId, 0);
  if (!id) return false;
  const int32_t level = PlayerDataMgr::Ins()->GetTechSkillLv(*id);
  Write(p, level);
  return ReachedNum(p, level);
}

bool TaskDecideCheck::Gold(TaskProper& p) {
  auto target = At(p.ConditionNum, 0);
  BigInt* progress = Progress(p);
  // Progress has to exceed the target, unlike in ReachedNum: with target 500, 500 is not enough
  // and 501 is.
  return target && progress && *progress > BigIntFromInt64(*target);
}

bool TaskDecideCheck::UpgradeLumberjack(TaskProper& p) {
  WarehouseSave* crew = Crew(p);
  if (!crew) return false;
  Write(p, crew->level);
  return ReachedNum(p, crew->level);
}

bool TaskDecideCheck::UnlockLumberjack(TaskProper& p) {
  WarehouseSave* crew = Crew(p);
  if (!crew) return false;
  // Num is at least 1 after the repair pass even for a crew not yet unlocked, so level 0 has to be
  // counted as no workers.
  const int32_t workers = crew->level > 0 ? crew->Num : 0;
  Write(p, workers);
  return ReachedNum(p, workers);
}

// Counts the room's clerk slots with a level above 0. Without the room the count is 0, and it is
// still written.
bool TaskDecideCheck::UnlockShopManager(TaskProper& p) {
  int32_t hired = 0;
  if (ShopRoomSave* room = Room(p))
    for (int32_t lv : room->waiterLv)
      if (lv > 0) ++hired;
  Write(p, hired);
  return ReachedNum(p, hired);
}

bool TaskDecideCheck::UpShopManager(TaskProper& p) {
  int32_t level = 0;
  // A missing room or slot counts as level 0 and overwrites the progress, whereas
  // UpgradeShopRoomWaiterLv leaves it alone in those cases.
  if (ShopRoomSave* room = Room(p)) level = WaiterLevel(p, *room).value_or(0);
  Write(p, level);
  return ReachedNum(p, level);
}

}  // namespace Korvel
