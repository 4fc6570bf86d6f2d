/*
 * Plays a guide step as a chain of sub-steps made of dialogue lines and hand targets. StartGuid
 * maps the step to a table row, resets the counters and calls the step's routine. The routine
 * fills guideProcess and hands it to SetDialogBoxText or SetHandPosAndEvent with a continuation.
 * Each tap moves a shared run record forward, and the continuation is called after the last line
 * or target. Two timers driven by FixedUpdate supply the waits, and GuideOver saves the next rate
 * and may open the next step.
 */
#include "game/guide/InitGameGuide.h"

#include "engine/camera/TouchCameraController.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/camera/CameraExcursion.h"

namespace Korvel {

namespace {

constexpr const char* kTwoDelays = "引导延迟事件有误,当前已有一个延迟事件";
// Seconds of game time between two looks for a hand target that has gone.
constexpr float kLostTargetRetry = 0.5f;

// An index past the end, an empty lookup and a destroyed object all give null, so callers have one
// case to test.
engine::Transform* LookUp(const GuideProcess& p, size_t k) {
  engine::Transform* t = k < p.handPosArr.size() && p.handPosArr[k] ? p.handPosArr[k]() : nullptr;
  return engine::Alive(t) ? t : nullptr;
}

// A timer: disarm first, then run, so the action may arm it again.
void Fire(bool& armed, InitGameGuide::Action& action) {
  armed = false;
  InitGameGuide::Action run = std::move(action);
  action = nullptr;
  if (run) run();
}

void Arm(bool& armed, InitGameGuide::Action& pending, float& delayTime, float& elapsed, float delay,
         InitGameGuide::Action action) {
  // The waiting action runs early instead of being lost, because the guide may depend on it to go
  // on; the new one is then armed.
  if (armed) {
    Fire(armed, pending);
    engine::Log::Error(kTwoDelays);
  }
  armed = true;
  pending = std::move(action);
  delayTime = delay;
  elapsed = 0;
}

void Tick(bool& armed, InitGameGuide::Action& action, float delayTime, float& elapsed) {
  if (!armed) return;
  elapsed += engine::Time::fixedDeltaTime();
  // With a delay of 0 the action still waits for the next tick and never runs inside the call that
  // armed it.
  if (elapsed > delayTime) Fire(armed, action);
}

}  // namespace

// Progress through one dialogue, kept alive by the tap callbacks that share it. index is -1 before
// the first line and equals count once the dialogue has ended.
struct InitGameGuide::DialogRun {
  int index = -1;
  int count = 0;
  std::vector<std::string> ids;
  Action next;
};

// Progress through one hand sequence; k is the target being shown and can move back when a target
// is lost.
struct InitGameGuide::HandRun {
  GuideProcess process;  // a copy: the sub-step's lists are refilled by the next one
  size_t k = 0;
  Action next;
  bool lostLogged = false;  // the lost target of k was logged once
};

// Built once, on first use. merge keeps the entry already present, so a step found in both maps
// would use the first-run routine.
std::map<GuideStep, InitGameGuide::StepRoutine>& InitGameGuide::Routines() {
  static std::map<GuideStep, StepRoutine> routines = [] {
    std::map<GuideStep, StepRoutine> all = FirstRunRoutines();
    all.merge(TriggeredRoutines());
    return all;
  }();
  return routines;
}

// A step listed with an empty function counts as having no routine.
bool InitGameGuide::HasRoutine(GuideStep step) {
  auto it = Routines().find(step);
  return it != Routines().end() && it->second;
}

// Rows count from 1. Steps 1 to 5 keep their number, 100 becomes 6 and 106 becomes 12. Others,
// guideOver among them, give 0, meaning no row.
int32_t InitGameGuide::GuideRow(GuideStep step) {
  const auto s = static_cast<int32_t>(step);
  if (s >= static_cast<int32_t>(GuideStep::FirstSigninGame) && s <= static_cast<int32_t>(GuideStep::GuideTask)) return s;
  if (s >= static_cast<int32_t>(GuideStep::BuildSecondRoom) && s <= static_cast<int32_t>(GuideStep::BattleBoss))
    return s - static_cast<int32_t>(GuideStep::BuildSecondRoom) + 6;
  return 0;
}

// The inverse of GuideRow: row 8 gives 8 - 6 + 100 = 102.
int32_t InitGameGuide::RunningStep() const {
  if (curGuide >= 6) return curGuide - 6 + static_cast<int32_t>(GuideStep::BuildSecondRoom);
  return curGuide;
}

void InitGameGuide::Init() {
  if (_guideProper.empty()) _guideProper = GameGuide_DataGetter::GetArray();
  if (!guideProcess) guideProcess = std::make_unique<GuideProcess>();
}

GameGuidePanel* InitGameGuide::GuidePanel() {
  // Looked up again once the cached overlay is gone; an overlay that does not exist yet is shown,
  // so asking for it can open it.
  if (!_GuidePanel) {
    Init();
    _GuidePanel = FunctionMerge::GetUI<GameGuidePanel>();
    if (!_GuidePanel) _GuidePanel = FunctionMerge::ShowUI<GameGuidePanel>();
  }
  return _GuidePanel.get();
}

void InitGameGuide::StartGuid(GuideStep step) {
  if (auto* touch = CameraExcursion::Ins()->mobileTouchCamera.get()) touch->setEnabled(false);
  Init();
  const int32_t row = GuideRow(step);
  if (row == 0) return;
  curGuide = row;
  // -1 means that no line of this step has been spoken. Both counters must be reset before the
  // routine runs, since it enters its first sub-step at once.
  GuideDescCount = -1;
  GuideCount = 0;
  if (HasRoutine(step)) Routines()[step](*this);
}

void InitGameGuide::GuideOver(GuideStep step, Action action) {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  const auto next = static_cast<GuideStep>(static_cast<int32_t>(step) + 1);
  // The rate is saved first because GuidStart, called in the callback below, picks its step from
  // it. Step 5 moves the rate to 6, which ends the guide of chapter 1.
  save->SetCurGuideRate(next);
  GuideMgr::GuideOver(step, [action = std::move(action), next] {
    if (action) action();
    CameraExcursion::Ins()->IsShowMoveCamera(true);
    // These rates mark the end of a chapter's guide, so no further step is opened.
    if (next == GuideStep::guideOver || next == GuideStep::guideOver_2 || next == GuideStep::guideOver_3) return;
    // A step whose script is not built yet opens nothing.
    if (!HasRoutine(next)) return;
    if (GameGuidePanel* panel = FunctionMerge::ShowUI<GameGuidePanel>()) panel->GuidStart();
  });
  CameraExcursion* camera = CameraExcursion::Ins();
  if (auto* touch = camera->mobileTouchCamera.get()) touch->allowInput = true;
  camera->openCameraDowdtime = 0;
}

// ---- Dialogue ----

void InitGameGuide::SetDialogBoxText(const GuideProcess* process, Action next) {
  if (!process || process->dialog.empty()) {
    engine::Log::Error("对话框步骤有误");
    return;
  }
  auto run = std::make_shared<DialogRun>();
  run->count = static_cast<int>(process->dialog.size());
  run->ids = process->sendIndex;
  run->next = std::move(next);
  NextLine(run);
}

void InitGameGuide::NextLine(const std::shared_ptr<DialogRun>& run) {
  // After the last line index stays at count, so a late tap returns here and next runs only once.
  if (run->index >= run->count) return;
  ++run->index;
  if (run->index == run->count) {
    if (run->next) run->next();
    return;
  }
  // There may be fewer ids than lines; a line without one sends nothing.
  if (run->index < static_cast<int>(run->ids.size())) SendClick(run->ids[run->index]);
  Init();
  // The lines run over the whole step: a later dialogue goes on where the last one stopped.
  const int k = GuideDescCount == -1 ? 0 : GuideDescCount / 2 + 1;
  // Rows count from 1 and the array from 0, so curGuide 6 reads element 5.
  const GameGuide_PropertyBase* row =
      curGuide >= 1 && curGuide <= static_cast<int32_t>(_guideProper.size()) ? &_guideProper[curGuide - 1] : nullptr;
  if (!row || 2 * k + 1 >= static_cast<int>(row->Desc.size()) || k >= static_cast<int>(row->NPC.size()) ||
      k >= static_cast<int>(row->Emoji.size())) {
    engine::Log::Errorf("引导对话缺少文本: 步骤 {} 子步骤 {} 第 {} 句", RunningStep(), GuideCount, k + 1);
    return;
  }
  const std::string text = LanguageMgr::GetTranstion(row->Desc[2 * k], row->Desc[2 * k + 1]);
  // Remembers the last Desc element used. The first line has k = 0, reads elements 0 and 1 and
  // stores 1; the next gets k = 1 / 2 + 1 = 1, reads 2 and 3 and stores 3.
  GuideDescCount = 2 * k + 1;
  engine::Ref<InitGameGuide> self = this;
  GameGuidePanel* panel = GuidePanel();
  if (!panel) return;
  // Each tap calls NextLine with the same run, which is what carries the dialogue from line to
  // line.
  panel->SetGuideText(
      text,
      [self, run] {
        if (InitGameGuide* guide = self.get()) guide->NextLine(run);
      },
      row->Emoji[k], row->NPC[k]);
}

// ---- The hand ----

void InitGameGuide::SetHandPosAndEvent(const GuideProcess* process, Action next) {
  if (!process || process->handPosArr.empty()) {
    engine::Log::Error("手指点击步骤有误");
    return;
  }
  auto run = std::make_shared<HandRun>();
  run->process = *process;
  run->next = std::move(next);
  ShowHandTarget(run);
}

void InitGameGuide::ShowHandTarget(const std::shared_ptr<HandRun>& run) {
  // Hidden during the wait, so the hand does not stay on the target that was just tapped.
  if (GameGuidePanel* panel = GuidePanel()) panel->SetHandPos(nullptr);
  engine::Ref<InitGameGuide> self = this;
  const size_t k = run->k;
  const float wait = k < run->process.waitTimeShow.size() ? run->process.waitTimeShow[k] : 0;
  AddWaitEvent_hand(wait, [self, run] {
    if (InitGameGuide* guide = self.get()) guide->PlaceHand(run);
  });
}

void InitGameGuide::PlaceHand(const std::shared_ptr<HandRun>& run) {
  GameGuidePanel* panel = GuidePanel();
  if (!panel) return;
  // Looked up only now, after the wait, because the previous tap may have opened the screen that
  // holds the target.
  engine::Transform* target = LookUp(run->process, run->k);
  if (!target) target = FindLostTarget(*run);
  engine::Ref<InitGameGuide> self = this;
  if (!target) {
    // Nothing of the sequence is there to point at: the hand stays hidden
    // and looks again, so the step goes on once its screen is back.
    panel->SetHandPos(nullptr);
    AddWaitEvent_hand(kLostTargetRetry, [self, run] {
      if (InitGameGuide* guide = self.get()) guide->PlaceHand(run);
    });
    return;
  }
  // Cleared once a target is found, so a later loss is logged again.
  run->lostLogged = false;
  // Read after FindLostTarget, which may have moved run->k back; the position kind must belong to
  // the target really shown.
  const size_t k = run->k;
  const GuideProcess& p = run->process;
  const bool world = k < p.isWordPos.size() && p.isWordPos[k];
  if (world)
    panel->SetHandPos2(target);
  else
    panel->SetHandPos(target);
  // The listener shares run, so the tap acts on the target chosen here.
  panel->SetHandOnClickEvent([self, run] {
    if (InitGameGuide* guide = self.get()) guide->TapHand(run);
  });
}

// Finds a replacement and moves run.k to it. If target 3 is lost, it tries 2, 1 and 0 as they
// stand, then runs the restore actions of 3, 2, 1 and 0 in turn until a lookup succeeds. Null
// leaves k alone, and PlaceHand tries again after half a second.
engine::Transform* InitGameGuide::FindLostTarget(HandRun& run) {
  const GuideProcess& p = run.process;
  const size_t k = run.k;
  // The search repeats on every retry, so the flag keeps one loss from filling the log.
  if (!run.lostLogged)
    engine::Log::Errorf("引导手指目标不存在: 步骤 {} 子步骤 {} 目标 {}", RunningStep(), GuideCount, k);
  run.lostLogged = true;
  const auto resumeAt = [&](size_t j, engine::Transform* t) {
    if (j != k) engine::Log::Errorf("引导退回目标 {}: 步骤 {} 子步骤 {}", j, RunningStep(), GuideCount);
    run.k = j;
    return t;
  };
  // The last earlier target that is there: pressing it again opens what the
  // lost one lay in.
  for (size_t j = k; j-- > 0;)
    if (engine::Transform* t = LookUp(p, j)) return resumeAt(j, t);
  // Else the nearest target whose screen the script knows how to bring back.
  for (size_t j = k + 1; j-- > 0;)
    if (j < p.restoreTarget.size() && p.restoreTarget[j]) {
      // Looked up right after the restore. If the target appears only later, a following retry can
      // find it.
      p.restoreTarget[j]();
      if (engine::Transform* t = LookUp(p, j)) return resumeAt(j, t);
    }
  return nullptr;
}

void InitGameGuide::TapHand(const std::shared_ptr<HandRun>& run) {
  // The listener goes first, so a second tap cannot run the action again.
  if (GameGuidePanel* panel = GuidePanel()) panel->SetHandOnClickEvent(nullptr);
  // Kept from before the action, so the next index counts from the target that was tapped.
  const size_t k = run->k;
  if (k < run->process.clickHandBtnEvent.size() && run->process.clickHandBtnEvent[k])
    run->process.clickHandBtnEvent[k]();
  // After a fallback from 3 to 1, this leads on to 2 and then 3, so the later targets are tapped
  // again in order.
  run->k = k + 1;
  if (run->k < run->process.handPosArr.size())
    ShowHandTarget(run);
  else if (run->next)
    run->next();
}

// ---- Timers and analytics ----

void InitGameGuide::AddWaitEvent_hand(float delayTime, Action action) {
  // The hand has its own timer, so its waits neither cut short nor replace a delay of the script.
  Arm(delay_hand, delayAction_hand, delayTime_hand, curTime_hand, delayTime, std::move(action));
}

void InitGameGuide::AddWaitEvent(float delayTime, Action action) {
  // this-> is needed because the parameter hides the member of the same name.
  Arm(delay, delayAction, this->delayTime, curTime, delayTime, std::move(action));
}

void InitGameGuide::FixedUpdate() {
  // If both are due in one tick, the script's delay runs before the hand's.
  Tick(delay, delayAction, delayTime, curTime);
  Tick(delay_hand, delayAction_hand, delayTime_hand, curTime_hand);
}

void InitGameGuide::SendClick(const std::string& id) { AnalyticsCounters::SendGuideCode(id); }

// The opening's code family "guide_1_{0}" logs as "新手引导打点-1-{0}".
void InitGameGuide::SendClick_1(int n) {
  // For n = 3 the log line ends in "-1-3" and the event is built from "1_3".
  engine::Log::Error(CompositeFormat("新手引导打点-1-{0}", {n}));
  AnalyticsEvents::Send(AnalyticsEvents::Guide(CompositeFormat("1_{0}", {n})));
}

void InitGameGuide::SendClick_1(int n, int m) {
  engine::Log::Error(CompositeFormat("新手引导打点-1-{0}", {n}));
  // For n = 2 and m = 4 the event is built from "1_2_4".
  AnalyticsEvents::Send(AnalyticsEvents::Guide(CompositeFormat("1_{0}_{1}", {n, m})));
}

}  // namespace Korvel
