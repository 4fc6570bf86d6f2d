#pragma once
// The left home-page special event of the current chapter. Here: the start at
// each chapter scene load and the event's screen from the home screen's
// button; the countdowns and the settlement come with the ad events' own work.
#include <string>

#include "game/core/singleton/Singleton.h"

namespace Korvel {

struct EventAdSave_Lift;

class AdsEventMgr_Left : public Singleton<AdsEventMgr_Left> {
 public:
  AdsEventMgr_Left() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AdsEventMgr_Left"; }

  EventAdSave_Lift* eventSave = nullptr;
  bool isPause = true;
  bool focus = false;

  // Takes the chapter's record; an event in its cooldown starts the cooldown
  // again in full; then the event runs.
  void Init();
  // The home screen's event button: the event's screen while the event runs
  // or its settlement is over; nothing once it is over.
  void OpenUIPanel();
};

}  // namespace Korvel
