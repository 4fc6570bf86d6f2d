#pragma once
// The tutorial's director. It keeps the queue of triggered steps (a feature
// asks for its step; the step waits until no ordinary screen is open, runs
// once and is marked done), decides at each chapter-scene start whether the
// first-run guide runs, ends first-run and triggered steps, and offers the
// queue a start once a second. It lives on an object that survives scene
// loads; the queue and the running-step flags are statics of the process.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/guide/GuideStep.h"
#include "game/tables/sheets/GameGuide.h"

namespace Korvel {

class InitGameGuide;

struct GuideQueue {
  GuideStep guideStep = GuideStep::GuideNull;
  std::function<void()> action;  // may be absent; nothing runs it
};

class GuideMgr : public Singleton<GuideMgr> {
 public:
  using Action = std::function<void()>;
  std::string TypeName() const override { return "GuideMgr"; }

  // ---- The trigger queue and the running step (statics of the process) ----
  // The queued steps in the order they were asked for, one entry per step.
  static std::vector<GuideQueue>& triggerGuideQue();
  static inline bool isBeginGuide = false;     // a first-run step runs
  static inline bool isBeginTrgGuide = false;  // a triggered step runs
  static inline GuideStep curTriggerGuide = GuideStep::GuideNull;  // runs or ran last

  // Asks for a triggered step: ignored during the first-run guide; a done
  // step runs the callback at once; else the step is queued (100 to 106
  // only, once) and the start check runs.
  static void CheckTriggerGuide(GuideStep step, Action action = nullptr);
  // The same without the start check; false when the request was ignored or
  // its step is done.
  static bool Enqueue(GuideStep step, Action action);
  // The start check: the first queued step that may start now is begun; true
  // when one was.
  static bool CheckTriggerGuide();
  // The overlay holds a step: it is up and its background takes every tap.
  // The back key is then part of what it blocks.
  static bool HoldsStep();

  // ---- Instance fields ----
  std::map<GuideStep, Action> GuideStepDic;  // cleared at each start; nothing else uses it
  bool begin = false;
  engine::Ref<InitGameGuide> guideBegin;
  std::vector<GameGuide_PropertyBase> _guideProper;
  float curTime = 0;  // scaled seconds since the last poll of the queue
  bool delay = false;
  Action delayAction;
  float delayTime = 0;
  float curWaitTime = 0;

  // Chapter-scene start (after the top bar and the home screen are up).
  void OnInit();
  // The queue is not saved, and the managers' two steps are asked for only
  // once, as their feature unlocks; their flags also open the store's chests
  // and the room screen's manager slot. So a game left while one waited would
  // lose the managers for good: at a start after the guide each is asked for
  // again when the save shows its feature (the heroes' room built, the first
  // hero at level 1) and its flag is unset.
  static void AskForUnlockedSteps();
  void StartGuide();
  void BeginGuide();
  // Ends a first-run step: its flag, the overlay closed, then the action.
  static void GuideOver(GuideStep step, Action action);
  static void BeginTriggerGuide(GuideStep step, Action action);
  // Ends a triggered step: its entry and flag, the next queued step or the
  // overlay closed, and the town camera's touch controller back on.
  static void TriggerGuideOver(GuideStep step);

  // The single delay timer, in fixed steps; a second delay while one is
  // armed is refused.
  void AddWaitEvent(float delayTime, Action action);
  // After 0.5 s the town camera glides to the target in 0.3 s, then the action.
  void MoveCamera(engine::Transform* target, Action action);

  void Update() override;
  void FixedUpdate() override;
};

}  // namespace Korvel
