// Progress records: main tasks, technology skills, the tutorial, the daily
// lottery and divination, the ad events, the room-combat scene level and the
// store flags other subsystems ask for.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/util/Log.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/shop/TechSkillManage.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/TechConfig.h"

namespace Korvel {

// ---- Main tasks ----

TaskDataSave* PlayerDataMgr::GetTaskData(int32_t chapter) const {
  // Null both when the chapter has no record and when the record holds no tasks, so callers need a
  // single test.
  ChapterData* c = GetChapter(chapter);
  return c ? c->taskSave.get() : nullptr;
}

void PlayerDataMgr::GoToNextTask(int32_t index, int32_t chapter) {
  TaskDataSave* t = GetTaskData(chapter);
  if (!t || index < 0) return;
  // The four arrays are parallel and may differ in length in a save. The shortest one sets the
  // limit, so an index that passes is valid in all of them.
  const int32_t slots = std::min({t->taskId.Length(), t->taskIndex.Length(), t->state.Length(), t->completionNum.Length()});
  if (index >= slots) return;
  const size_t at = static_cast<size_t>(index);
  // Marks a slot as out of tasks: -1 for the task and its index, and state 3. The loop below
  // recognises such a slot by its negative taskId.
  auto endSlot = [&] {
    t->taskId[at] = -1;
    t->taskIndex[at] = -1;
    t->state[at] = 3;
  };
  // Counts the finished task before the search, so it is counted even when the slot gets no new
  // one.
  t->accompNum += 1;
  t->taskIndex[at] += 1;
  int32_t n = t->taskIndex[at];
  for (size_t i = 0; i < 3 && i < static_cast<size_t>(slots); ++i) {
    // Once a slot has run out of tasks, the phase has none left for this one either.
    if (t->taskId[i] < 0) {
      t->taskId[at] = -1;
      t->state[at] = 3;
      return;
    }
    // Moves n past the indexes held by the other slots, so that two slots never get the same task.
    // With indexes 2, 3, 4 and slot 0 finished, n starts at 3, becomes 4 after slot 1 and 5 after
    // slot 2.
    if (i != at && t->taskIndex[i] >= n) n = t->taskIndex[i] + 1;
  }
  for (const auto& row : Quest_DataGetter::GetArray()) {
    // Sorting counts from 1 and taskIndex from 0, so an n of 5 looks for the row with Sorting 6 in
    // the current phase.
    if (row.TaskPhaseId == t->phase && row.Sorting == n + 1) {
      t->taskIndex[at] = n;
      t->taskId[at] = row.Type;
      t->completionNum[at] = 0;
      t->state[at] = 0;
      return;
    }
  }
  // No row is left in this phase, so the slot ends here; moving on to the next phase is left to
  // GoToNextTaskPhase.
  endSlot();
}

void PlayerDataMgr::GoToNextTaskPhase(int32_t chapter) {
  if (TaskDataSave* t = GetTaskData(chapter)) t->Init(t->phase + 1);
}

// ---- Technology skills ----

TechSkillSave* PlayerDataMgr::GetTechSkillSave() {
  if (!data) return nullptr;
  if (!data->techSkillSave) data->techSkillSave = Box<TechSkillSave>::Make(0);
  return data->techSkillSave.get();
}

namespace {
// Returns a reference into the saved dictionary, so the caller can write the level through it. An
// unknown id is added at level 0, which means that even GetTechSkillLv can add an entry to the
// save.
int32_t& SkillLevel(TechSkillSave& save, int32_t id) {
  if (save.skillList.IsNull()) save.skillList = NetDictionary<int32_t, int32_t>::New();
  if (int32_t* lv = save.skillList.Find(id)) return *lv;
  return save.skillList.Set(id, 0);
}
void ApplySkillEffect(int32_t id, int32_t level) {
  const auto& row = TechConfig_DataGetter::GetDataBySameID(id, level);
  // The effect is stored by skill type and replaces the earlier value, so a table row has to hold
  // the full effect of its level, not the gain over the level before.
  TechSkillEff::skillEffList()[static_cast<TechSkillType>(row.SkillTepy)] = row.SkillEffValue;
}
}  // namespace

int32_t PlayerDataMgr::GetTechSkillLv(int32_t id) {
  TechSkillSave* save = GetTechSkillSave();
  return save ? SkillLevel(*save, id) : 0;
}

void PlayerDataMgr::UnlockTechSkill(int32_t id) {
  TechSkillSave* save = GetTechSkillSave();
  if (!save) return;
  // Sets the level to 1 whatever it was; raising an unlocked skill is the work of UpTechSkill.
  SkillLevel(*save, id) = 1;
  ApplySkillEffect(id, 1);
}

void PlayerDataMgr::UpTechSkill(int32_t id) {
  TechSkillSave* save = GetTechSkillSave();
  if (!save) return;
  int32_t& level = SkillLevel(*save, id);
  level += 1;
  // Runs after the level is raised, so the effect comes from the row of the new level. Without
  // this call the save would change while the active effect stayed at the old level.
  ApplySkillEffect(id, level);
}

// ---- Tutorial ----

void PlayerDataMgr::SetCurGuideRate(GuideStep step, int32_t /*_chapterID*/) {
  if (data) data->CurGameGuide = static_cast<int32_t>(step);
}

bool PlayerDataMgr::IsOnGuide() {
  const int32_t step = GetCurGuideRate();
  // Two step values mark a finished tutorial, and both must be tested; with any other step the
  // tutorial is still running.
  return step != static_cast<int32_t>(GuideStep::guideOver) && step != static_cast<int32_t>(GuideStep::guideOver_2);
}

bool PlayerDataMgr::CheckGuideRate(GuideStep step) {
  if (!data) return false;
  // The first call fills in the steps from BuildSecondRoom to BattleBoss, all marked done when the
  // tutorial is switched off. Once the dictionary exists the switch is not read here again, so a
  // save keeps the marks it was created with.
  if (data->gameGuideRate.IsNull()) {
    data->gameGuideRate = NetDictionary<int32_t, bool>::New();
    const bool off = InputTestMgr::Ins()->isCloseGuide;
    for (int32_t s = static_cast<int32_t>(GuideStep::BuildSecondRoom); s <= static_cast<int32_t>(GuideStep::BattleBoss); ++s)
      data->gameGuideRate.Add(s, off);
  }
  const int32_t key = static_cast<int32_t>(step);
  if (const bool* done = data->gameGuideRate.Find(key)) return *done;
  // A step outside the filled range is added as not done the first time it is asked for.
  data->gameGuideRate.Add(key, false);
  return false;
}

NetDictionary<int32_t, bool>& PlayerDataMgr::GetGuideRateDic() {
  // Called for its side effect: it creates and fills the dictionary if needed, and its result is
  // ignored. The save must already be loaded, since the next line reads data without a test.
  CheckGuideRate(GuideStep::GuideNull);
  return data->gameGuideRate;
}

// ---- Daily lottery and divination ----

LotterySave* PlayerDataMgr::GetLotteryDataSave() const { return data ? data->lotterySave.get() : nullptr; }

NetDateTime PlayerDataMgr::GetLotteryTime() const {
  const LotterySave* l = GetLotteryDataSave();
  return l ? l->LotteryTime : NetDateTime();
}

NetList<int32_t> PlayerDataMgr::GetLotteryHasRewardList() const {
  const LotterySave* l = GetLotteryDataSave();
  // A missing record or list gives a new empty list, so the caller can go through the result
  // without a null test.
  return l && !l->LotteryHasRewardList.IsNull() ? l->LotteryHasRewardList : NetList<int32_t>::New();
}

void PlayerDataMgr::SetLotteryTimes(int32_t addTimes) {
  LotterySave* l = GetLotteryDataSave();
  if (!l) return;
  const int64_t count = int64_t{l->LotteryCount} + addTimes;
  l->LotteryTime = GameNow();
  // Keeps the count between 0 and the daily number of plays: with a limit of 5, a count of 4 plus
  // 3 gives 5, and 1 minus 3 gives 0. The inner max keeps the upper bound from falling below 0,
  // which std::clamp does not allow.
  l->LotteryCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::max(0, Const_DataGetter::Data().DailyLottoPlays)));
}

void PlayerDataMgr::ResetLotteryTimes() {
  LotterySave* l = GetLotteryDataSave();
  if (!l) return;
  // A reset sets the count to the full daily number, so LotteryCount holds the plays left, not the
  // plays used. The rewards already drawn are forgotten and the time is stamped along with it.
  l->LotteryCount = Const_DataGetter::Data().DailyLottoPlays;
  if (l->LotteryHasRewardList.IsNull()) l->LotteryHasRewardList = NetList<int32_t>::New();
  l->LotteryHasRewardList.Clear();
  l->LotteryTime = GameNow();
}

NetDateTime PlayerDataMgr::GetLastAugurTime(int32_t chapterID) const {
  const ChapterData* c = GetChapter(chapterID);
  return c ? c->AugurTime : NetDateTime();
}

void PlayerDataMgr::SetLastAugurTime(int32_t chapterID) {
  if (ChapterData* c = GetChapter(chapterID)) c->AugurTime = GameNow();
}

// ---- Ad events ----

EventAdSave_Lift* PlayerDataMgr::GetSpecialEventSave(int32_t chapterID) const {
  ChapterData* c = GetChapter(chapterID);
  if (!c) {
    engine::Log::Error("为获取事件信息");
    return nullptr;
  }
  return c->eventAdSave_Lift.get();
}

void PlayerDataMgr::ChangeSpecialEvent(int32_t chapterID) {
  EventAdSave_Lift* e = GetSpecialEventSave(chapterID);
  if (!e) return;
  const bool wasEvent1 = e->eventType == AdsEventType_Left::ST_Event1;
  int32_t next = static_cast<int32_t>(e->eventType) + 1;
  // The second event needs a hero.
  if (wasEvent1 && GetAllHeroicRoleSave().Count() == 0) next += 1;
  // ST_Down is the end of the cycle and not an event itself, so reaching or passing it returns to
  // the first event. The test uses >= because the skip above can add two steps.
  if (next >= static_cast<int32_t>(AdsEventType_Left::ST_Down)) next = static_cast<int32_t>(AdsEventType_Left::ST_Event1);
  e->eventType = static_cast<AdsEventType_Left>(next);
  // The new type is stored first, so Init runs on a record that already has it.
  e->Init();
}

NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>* PlayerDataMgr::GetAllTouchAdSaveList(int32_t chapterID) {
  ChapterData* c = GetChapter(chapterID);
  if (!c) {
    engine::Log::Error(fmt::format("未找到点触广告:{}", ChapterOf(chapterID)));
    return nullptr;
  }
  // Taken by reference, so a dictionary created here becomes part of the chapter's save.
  auto& events = c->eventAdSave_right;
  if (events.IsNull()) events = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>::New();
  // Adds only the event types that are missing; existing entries keep their state. A save without
  // one of the three is completed on the first call.
  for (AdsEventType_Right t : {AdsEventType_Right::T_Reward, AdsEventType_Right::T_AddCustomer, AdsEventType_Right::T_Celebration})
    if (!events.ContainsKey(t)) events.Add(t, Box<AdsSave_Right>::Make(t));
  return &events;
}

namespace {
const AdsSave_Right* Celebration(NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>* events) {
  if (!events) return nullptr;
  const Box<AdsSave_Right>* e = events->Find(AdsEventType_Right::T_Celebration);
  return e ? e->get() : nullptr;
}
}  // namespace

bool PlayerDataMgr::CheckAddSpeed(int32_t chapterID) {
  const AdsSave_Right* e = Celebration(GetAllTouchAdSaveList(chapterID));
  // The speed bonus depends on the time left on the celebration event, while CheckUpRevenue looks
  // at the state of the same event, so one can be active without the other.
  return e && e->upSpeedDownTime > 0;
}

bool PlayerDataMgr::CheckUpRevenue(int32_t chapterID) {
  const AdsSave_Right* e = Celebration(GetAllTouchAdSaveList(chapterID));
  return e && e->touchAdState == AdState_Right::inProgress;
}

// ---- Room combat scene level ----

GameSceneLevel* PlayerDataMgr::GetGameSceneLevelSave(int32_t _chapterID) const {
  ChapterData* c = GetChapter(_chapterID);
  return c ? c->gameSceneLevel.get() : nullptr;
}

int32_t PlayerDataMgr::GetGameSceneLevel(int32_t _chapterID) const {
  const GameSceneLevel* g = GetGameSceneLevelSave(_chapterID);
  return g ? g->Level : 0;
}

int32_t PlayerDataMgr::GetGameSceneLevelProgress(int32_t _chapterID) const {
  const GameSceneLevel* g = GetGameSceneLevelSave(_chapterID);
  return g ? g->progress : 0;
}

int32_t PlayerDataMgr::GetGameSceneLevelProgress_per(int32_t _chapterID) const {
  const GameSceneLevel* g = GetGameSceneLevelSave(_chapterID);
  return g ? g->progress_per : 0;
}

// Adds to the kill count rather than setting it.
void PlayerDataMgr::SetGameSceneLevelProgress(int32_t progress, int32_t _chapterID) {
  // Kills count on past the boss's target, so no table bounds the count: it
  // stops at the top of int rather than wrapping.
  if (GameSceneLevel* g = GetGameSceneLevelSave(_chapterID))
    g->progress = static_cast<int32_t>(std::clamp<int64_t>(int64_t{g->progress} + progress, INT32_MIN, INT32_MAX));
}

void PlayerDataMgr::SetNewGameSceneLevel(int32_t _chapterID) {
  GameSceneLevel* g = GetGameSceneLevelSave(_chapterID);
  if (!g) return;
  // Sent before the level is raised, so the event carries the level just finished.
  AnalyticsEvents::Send(AnalyticsEvents::Level(data->curChapter, g->Level));
  g->Level += 1;
  g->progress = 0;
  g->progress_per = 0;
}

bool PlayerDataMgr::GetLasBossIsDie(int32_t chapterId) const {
  // Here -1 does not stand for the current chapter, unlike in the other getters: it returns false.
  if (chapterId == -1 || !data || data->chapterData.IsNull()) return false;
  const Box<ChapterData>* c = data->chapterData.Find(chapterId);
  // The level goes up when a new one is set, so leaving level 9 makes it 10, and from then on the
  // last boss counts as beaten.
  return c && *c && (*c)->gameSceneLevel && (*c)->gameSceneLevel->Level > 9;
}

// ---- Other saved state ----

SceneMonsterSave* PlayerDataMgr::GetSceneMonsterSave(int32_t chapterID) const {
  ChapterData* c = GetChapter(chapterID);
  return c ? c->sceneMonsterSave.get() : nullptr;
}

StoreDataSave* PlayerDataMgr::GetStoreDataSave() const { return data ? data->storeDataSave.get() : nullptr; }

bool PlayerDataMgr::GetFreeAds() const {
  const StoreDataSave* s = GetStoreDataSave();
  return s && s->freeAds;
}

bool PlayerDataMgr::GetMonthlyCard() const {
  const StoreDataSave* s = GetStoreDataSave();
  return s && s->monthlyCard;
}

void PlayerDataMgr::ExpireLapsedMonthlyCard() {
  StoreDataSave* s = GetStoreDataSave();
  // Only ever clears the flag, so repeated calls do no harm. GetMonthlyCard reads the stored flag
  // without looking at the clock, and would go on reporting a lapsed card until this has run.
  if (s && s->monthlyCard && DailyRewardMonthlyCardPanel::CardExpired(*s, TimeHelp::Now())) s->monthlyCard = false;
}

GameSetting* PlayerDataMgr::GetGameSetting() const { return data ? data->gameSettingSave.get() : nullptr; }

// Returns 0 before a save is loaded.
int32_t PlayerDataMgr::GetGameChaperId() const { return data ? data->curChapter : 0; }

}  // namespace Korvel
