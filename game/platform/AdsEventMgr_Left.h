#pragma once
// The left home-page special event of the current chapter: a cooldown, then
// the event stays open on the home screen for a while; started, it settles
// over a countdown and waits for its reward to be taken; taken or run out, it
// switches to the other event and cools down again. The event's screen shows
// and pays it.
#include <string>

#include "engine/core/Object.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

struct EventAdSave_Lift;
class HomeScreenPanel;

class AdsEventMgr_Left : public Singleton<AdsEventMgr_Left> {
 public:
  std::string TypeName() const override { return "AdsEventMgr_Left"; }
  void Update() override;

  EventAdSave_Lift* eventSave = nullptr;
  bool isPause = true;   // the open event and the cooldown stand still
  bool focus = false;    // nothing runs while clear
  engine::Ref<HomeScreenPanel> homePagePanel;
  float curTime = 1000;  // the countdown label is written when the time passes below this + 1

  // Every chapter scene load: takes the chapter's record and the home screen,
  // shows the event on it (a cooldown starts again in full), then runs.
  void Init();
  // The event's screen starts the open event: the settlement countdown.
  void BeginDispose();
  // Ends the event: the other type, the cooldown. With no home screen yet it
  // opens one and leaves the event as it is (a run-out event ends next frame).
  void EventOver();
  // The home screen's event button: the event's screen while the event runs
  // or its settlement is over; nothing once it is over.
  void OpenUIPanel();
  void PauseEvent() { isPause = true; }
  void ContinueEvent() { isPause = false; }
  void AppLicationFocus(bool _focus) { focus = _focus; }

 private:
  void CooldownTick(float dt);
  void OpenEventTick(float dt);
  void SettlementTick(float dt);
  // The held home screen, else the one made (shown or hidden), else none.
  HomeScreenPanel* Home();
};

}  // namespace Korvel
