#pragma once
// The guide's sub-step engine: the script component that starts a step's
// routine with its `GameGuide` row, plays a sub-step's dialogue lines and
// hand targets through the overlay, delays the hand on the fixed step (so
// delays are game time and stand still at time scale 0), sends the guide's
// analytics codes and ends first-run steps, chaining the next one.
//
// A step routine is entered once per sub-step: each entry resets the
// overlay, performs sub-step GuideCount and hands itself (or a small tidying
// action that calls it) as the continuation; every sub-step but the last
// raises GuideCount first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/core/singleton/Singleton.h"
#include "game/guide/GuideProcess.h"
#include "game/guide/GuideStep.h"
#include "game/tables/sheets/GameGuide.h"

namespace Korvel {

class GameGuidePanel;

class InitGameGuide : public Singleton<InitGameGuide> {
 public:
  using Action = std::function<void()>;
  using StepRoutine = std::function<void(InitGameGuide&)>;
  std::string TypeName() const override { return "InitGameGuide"; }

  // The routine of each step that has a script; a step without one starts
  // nothing (the start check and the first-run start pass it over).
  static std::map<GuideStep, StepRoutine>& Routines();
  // The scripts the game ships: the first-run steps 1 to 5 and the
  // triggered steps 100 to 106.
  static std::map<GuideStep, StepRoutine> FirstRunRoutines();
  static std::map<GuideStep, StepRoutine> TriggeredRoutines();
  static bool HasRoutine(GuideStep step);
  // The `GameGuide` row (1-based) of a step with a script row, else 0.
  static int32_t GuideRow(GuideStep step);

  std::vector<GameGuide_PropertyBase> _guideProper;
  engine::Ref<GameGuidePanel> _GuidePanel;
  int32_t GuideDescCount = -1;  // index of the last Desc value the running step used
  int32_t GuideCount = 0;       // the sub-step the next entry performs
  int32_t curGuide = 0;         // the running step's row
  std::unique_ptr<GuideProcess> guideProcess;
  int32_t shoproomIndex = 0;   // the room step 105 points at
  int32_t warehouseIndex = 0;  // and its craftsman house

  bool delay = false;
  Action delayAction;
  float delayTime = 0;
  float curTime = 0;
  bool delay_hand = false;
  Action delayAction_hand;
  float delayTime_hand = 0;
  float curTime_hand = 0;

  void Init();
  // The overlay, opened when it has never been made.
  GameGuidePanel* GuidePanel();

  // Resets the counters and enters the step's routine; the town camera's
  // touch controller goes off.
  void StartGuid(GuideStep step);
  // Ends first-run step `step`: the rate becomes step + 1 and the next
  // first-run step starts at once unless the guide is over.
  void GuideOver(GuideStep step, Action action = nullptr);

  // Plays the lines of the process, then runs next.
  void SetDialogBoxText(const GuideProcess* process, Action next);
  // Shows the hand targets of the process one after the other, each waiting
  // for its tap, then runs next. A target that has gone when its hand is due
  // sends the sequence back to the last earlier target that is there, else
  // to the nearest one a restore action brings back; with neither, the hand
  // looks again every half second.
  void SetHandPosAndEvent(const GuideProcess* process, Action next);

  // The hand timer and the general timer: a second delay runs the pending
  // action at once (logged) and replaces it.
  void AddWaitEvent_hand(float delayTime, Action action);
  void AddWaitEvent(float delayTime, Action action);

  // Guide codes through the analytics catalogue: "guide_" + id, "guide_1_{n}", "guide_1_{n}_{m}".
  void SendClick(const std::string& id);
  void SendClick_1(int n);
  void SendClick_1(int n, int m);

  void FixedUpdate() override;

  // ---- The first-run steps (chapter 1's opening) ----
  void FirstSingGame();   // step 1: the narration and the welcome
  void BuildFristRoom();  // step 2: room 1 built, upgraded, given a forger and a clerk
  void UpStatuary();      // step 3: the statue and the first three customers
  void BuildLogCabin();   // step 4: passes at once
  void GuideTask();       // step 5: the quest list
  // Step 3's three customers, 0.5 s apart; 3 s after the last it enters
  // UpStatuary again.
  engine::Routine CreateAi();

  // ---- The triggered steps, each the first time its feature is usable ----
  void BuildSecondRoom();   // 100: the second room's build sign
  void UnlockRole();        // 101: the first hero from the bronze chest
  void UpShopManager();     // 102: the first hero's level, through the first room
  void UnlockTechnical();   // 103: the windmill's points and the tech tree
  void UnlockArena();       // 104: the first arena fight
  void UpCraftsmanHouse();  // 105: a craftsman house for the room shortest of wood
  void BattleBoss();        // 106: the boss challenge of the room fought

 private:
  struct DialogRun;
  struct HandRun;
  void NextLine(const std::shared_ptr<DialogRun>& run);
  void ShowHandTarget(const std::shared_ptr<HandRun>& run);
  void PlaceHand(const std::shared_ptr<HandRun>& run);
  // Target k of the run has gone: the last earlier target of the sequence
  // that is there, else the nearest whose screen its restore action brings
  // back (the run steps back to it); none when neither.
  engine::Transform* FindLostTarget(HandRun& run);
  void TapHand(const std::shared_ptr<HandRun>& run);
  // The step whose row runs (for the logs).
  int32_t RunningStep() const;
};

}  // namespace Korvel
