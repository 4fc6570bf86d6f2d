/*
 * Queues requests for triggered guide steps, begins them one at a time and starts or ends the
 * first-run guide. A request passes Enqueue, waits in a queue shared by the whole process, and is
 * begun by the start check, which runs on the request itself or from the poll in Update. The
 * overlay then plays the step, and TriggerGuideOver removes its entry and marks it done. Progress
 * lies in the save as a guide rate for the first-run steps and a flag per step. OnInit clears the
 * queue unless the chapter's guide is already over.
 */
#include "game/guide/GuideMgr.h"

#include <algorithm>

#include "engine/camera/TouchCameraController.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/InitGameGuide.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

// Both ends count: 100 and 106 are triggered steps, while 21 is not.
bool IsTriggeredStep(GuideStep step) {
  const auto s = static_cast<int32_t>(step);
  return s >= static_cast<int32_t>(GuideStep::BuildSecondRoom) && s <= static_cast<int32_t>(GuideStep::BattleBoss);
}

// A save that is not loaded, or has no hero dictionary, counts as zero heroes.
int OwnedHeroes() {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  if (!save->data || save->data->HeroicRoleSaveDic.IsNull()) return 0;
  return save->data->HeroicRoleSaveDic.Count();
}

}  // namespace

// ---- The trigger queue ----

std::vector<GuideQueue>& GuideMgr::triggerGuideQue() {
  static std::vector<GuideQueue> queue;
  return queue;
}

// Enqueue returns false for an ignored or finished step, and then no start check is made.
void GuideMgr::CheckTriggerGuide(GuideStep step, Action action) {
  if (Enqueue(step, std::move(action))) CheckTriggerGuide();
}

bool GuideMgr::Enqueue(GuideStep step, Action action) {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  // Rates 1 to 5 are the first-run steps. The later chapters' rates, 10 and up, pass this test.
  if (save->GetCurGuideRate() < static_cast<int32_t>(GuideStep::guideOver)) return false;
  // A finished step is never queued again; the caller still gets its callback, before this call
  // returns.
  if (save->CheckGuideRate(step)) {
    if (action) action();
    return false;
  }
  auto& queue = triggerGuideQue();
  // For a step that is already waiting the first entry stays, and the new action is dropped. The
  // result is still true, so the start check runs again.
  if (IsTriggeredStep(step) &&
      std::none_of(queue.begin(), queue.end(), [step](const GuideQueue& q) { return q.guideStep == step; }))
    queue.push_back({step, std::move(action)});
  return true;
}

bool GuideMgr::CheckTriggerGuide() {
  if (!FunctionMerge::GetUI<HomeScreenPanel>()) return false;
  auto& queue = triggerGuideQue();
  // The flag lets only one triggered step run at a time, since the running step's entry is still
  // in the queue.
  if (queue.empty() || isBeginTrgGuide) return false;
  if (UIMgr::Ins()->GetShowUICount_NotUp() > 0) return false;
  const int heroesForArena = Const_DataGetter::Data().ArenaUnlockHeroCount;
  for (const GuideQueue& entry : queue) {
    // An arena step short of heroes is passed over without ending the search, so the steps queued
    // behind it can still start.
    if (entry.guideStep == GuideStep::unlockArena && OwnedHeroes() < heroesForArena) continue;
    // A step whose script is not built yet waits in the queue.
    if (!InitGameGuide::HasRoutine(entry.guideStep)) continue;
    // A copy is needed because a starting step may add or erase entries, which would leave a
    // reference into the vector dangling.
    const GuideQueue started = entry;  // the entry stays queued while its step runs
    BeginTriggerGuide(started.guideStep, started.action);
    return true;
  }
  return false;
}

bool GuideMgr::HoldsStep() {
  GameGuidePanel* panel = FunctionMerge::GetShowingUI<GameGuidePanel>();
  return panel && panel->Bg_btn && panel->Bg_btn->gameObject()->activeInHierarchy();
}

// ---- Chapter-scene start ----

void GuideMgr::OnInit() {
  engine::DontDestroyOnLoad(gameObject());
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  if (!save.data) return;
  const int32_t chapter = save.GetGameChaperId();
  const auto rate = static_cast<GuideStep>(save.GetCurGuideRate());
  // Chapter and rate must match: chapter 2 at rate 6 is not over yet and goes on to the setup
  // below.
  const bool over = (chapter == 1 && rate == GuideStep::guideOver) || (chapter == 2 && rate == GuideStep::guideOver_2) ||
                    (chapter == 3 && rate == GuideStep::guideOver_3);
  if (over) {
    AskForUnlockedSteps();
    SaveMgr::Ins()->ShowOfflinePanel();
    return;
  }
  GuideStepDic.clear();
  triggerGuideQue().clear();
  if (InputTestMgr::Ins()->isCloseGuide) return;
  if (!guideBegin) {
    guideBegin = gameObject()->GetComponent<InitGameGuide>();
    if (!guideBegin) guideBegin = gameObject()->AddComponent<InitGameGuide>();
  }
  if (_guideProper.empty()) _guideProper = GameGuide_DataGetter::GetArray();
  const int chapters = save.data->chapterData.IsNull() ? 0 : save.data->chapterData.Count();
  // rate keeps the value read at the top, so at most one of these two lines acts. StartGuide reads
  // the rate from the save again, so the change must be stored before that call.
  if (rate == GuideStep::guideOver && chapters == 2) save.SetCurGuideRate(GuideStep::FirstSigninGame_2);
  if (rate == GuideStep::guideOver && chapters == 3) save.SetCurGuideRate(GuideStep::FirstSigninGame_3);
  StartGuide();
}

void GuideMgr::AskForUnlockedSteps() {
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  if (!save.data) return;
  const AppConst_Property& k = Const_DataGetter::Data();
  // Queued only: the once-a-second poll starts them, after the scene's own
  // start has run (the windmill, the screens the start opens).
  const auto ask = [](GuideStep step, bool unlocked) {
    // With no callback, asking for a finished step does nothing, so this can be repeated at each
    // scene start.
    if (unlocked) Enqueue(step, nullptr);
  };
  ask(GuideStep::unlockShopManager, save.GetShopRoom_ID(k.HeroUnlockedRooms, -1) != nullptr);
  const HeroicRoleSave* first = save.GetHeroicRoleSave(1);
  // The level must be exactly 1; a first hero already raised to level 2 does not ask for this
  // step.
  ask(GuideStep::UpShopManager, first && first->Level == 1);
}

void GuideMgr::StartGuide() {
  begin = true;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  switch (static_cast<GuideStep>(save->GetCurGuideRate())) {
    case GuideStep::FirstSigninGame:
    case GuideStep::GuideTask: BeginGuide(); break;
    case GuideStep::guideOver:
      if (GameGuidePanel* panel = FunctionMerge::ShowUI<GameGuidePanel>()) panel->HideThisPanelAllUI();
      break;
    // Chapters 2 and 3 have no first-run script: their guide is over as it starts.
    case GuideStep::FirstSigninGame_2: save->SetCurGuideRate(GuideStep::guideOver_2); break;
    case GuideStep::FirstSigninGame_3: save->SetCurGuideRate(GuideStep::guideOver_3); break;
    default: break;
  }
}

void GuideMgr::BeginGuide() {
  // A step whose script is not built yet opens nothing and leaves the screens up.
  if (!InitGameGuide::HasRoutine(static_cast<GuideStep>(PlayerDataMgr::Ins()->GetCurGuideRate()))) return;
  // The other screens are hidden first, so that the overlay, shown next, is not hidden with them.
  FunctionMerge::HideAllUI(true);
  if (GameGuidePanel* panel = FunctionMerge::ShowUI<GameGuidePanel>()) panel->GuidStart();
}

// ---- End of a step ----

void GuideMgr::GuideOver(GuideStep step, Action action) {
  // The action comes last because it may show the overlay again for the next step; hiding
  // afterwards would close that one.
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(step), true);
  FunctionMerge::HideUI<GameGuidePanel>();
  isBeginGuide = false;
  if (action) action();
}

void GuideMgr::BeginTriggerGuide(GuideStep step, Action action) {
  // Set before the overlay opens, so a start check made meanwhile returns at once.
  isBeginTrgGuide = true;
  if (GameGuidePanel* panel = FunctionMerge::ShowUI<GameGuidePanel>()) panel->BeginTriggerGuide(step, std::move(action));
}

void GuideMgr::TriggerGuideOver(GuideStep step) {
  auto& queue = triggerGuideQue();
  // The entry goes and the flag is set before CheckGuide looks for the next step, so the finished
  // one cannot be picked again.
  std::erase_if(queue, [step](const GuideQueue& q) { return q.guideStep == step; });
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(step), true);
  if (GameGuidePanel* panel = FunctionMerge::GetUI<GameGuidePanel>()) panel->CheckGuide();
  if (auto* touch = CameraExcursion::Ins()->mobileTouchCamera.get()) touch->setEnabled(true);
}

// ---- Timers ----

void GuideMgr::AddWaitEvent(float time, Action action) {
  // The armed delay wins here and the new action is dropped, unlike the timers of InitGameGuide,
  // which run the old action early and take the new one.
  if (delay) {
    engine::Log::Error("引导延迟事件有误,当前已有一个延迟事件");
    return;
  }
  delay = true;
  delayTime = time;
  curWaitTime = 0;
  delayAction = std::move(action);
}

void GuideMgr::MoveCamera(engine::Transform* target, Action action) {
  engine::Ref<engine::Transform> to = target;
  // The target is held as a Ref through the half second and read only when the timer fires.
  AddWaitEvent(0.5f, [to, action = std::move(action)] {
    CameraExcursion::Ins()->MoveCamera2(to.get(), action, 0.3f);
  });
}

void GuideMgr::Update() {
  curTime += engine::Time::deltaTime();
  // The poll runs once more than one scaled second has gathered; the surplus is dropped, not
  // carried over.
  if (curTime <= 1) return;
  curTime = 0;
  if (!triggerGuideQue().empty() && !isBeginTrgGuide) CheckTriggerGuide();
}

void GuideMgr::FixedUpdate() {
  if (!delay) return;
  curWaitTime += engine::Time::fixedDeltaTime();
  // The time must exceed the delay, so even a delay of 0 waits for the next fixed step.
  if (curWaitTime <= delayTime) return;
  // Disarmed and emptied before the action runs, so the action can arm the next delay itself.
  delay = false;
  Action run = std::move(delayAction);
  delayAction = nullptr;
  if (run) run();
}

}  // namespace Korvel
