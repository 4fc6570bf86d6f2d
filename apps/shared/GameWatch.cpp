/*
 * Prints analytics events as they arrive and screen changes when PollScreens compares the showing
 * screens with the last list. Both are stamped with now_, so SetTime must be called before the
 * frame whose lines it should mark.
 */
#include "GameWatch.h"

#include <algorithm>
#include <cstdio>

#include "Probe.h"
#include "Status.h"
#include "game/core/ui/UIMgr.h"
#include "game/platform/EventAnalyticsMgr.h"

namespace korvel::app {

// Both callbacks capture this, so the destructor has to detach them before the object goes.
GameWatch::GameWatch() {
  Korvel::EventAnalyticsMgr::SetStringEventHook(
      [this](const std::string& name, const std::string& key, const std::string& value) {
        PrintLine("analytics " + name + " " + key + "=" + value + " at " + SimTime(now_));
      });
  doubleListener_ = Korvel::EventAnalyticsMgr::doubleEvent().AddListener(
      [this](const std::string& name, const std::string& key, double value) {
        char text[32];
        // Seventeen significant digits let the text be read back as the same double; 0.1 prints as
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", value);
        PrintLine("analytics " + name + " " + key + "=" + text + " at " + SimTime(now_));
      });
}

GameWatch::~GameWatch() {
  Korvel::EventAnalyticsMgr::SetStringEventHook(nullptr);
  Korvel::EventAnalyticsMgr::doubleEvent().RemoveListener(doubleListener_);
}

void GameWatch::PollScreens() {
  std::vector<std::string> now;
  // The manager is looked at only once the game has made it.
  if (Korvel::UIMgr::HasInstance())
    for (const auto& [key, screen] : Korvel::UIMgr::Ins()->dicShowingUI.entries())
      if (const Korvel::UIBase* s = screen.get()) now.push_back(s->TypeName());
  // Screens are compared by type name, hidden ones first: from A, B to B, C it prints A hidden,
  // then C shown.
  for (const std::string& was : showing_)
    if (std::find(now.begin(), now.end(), was) == now.end()) PrintLine("screen hidden " + was + " at " + SimTime(now_));
  for (const std::string& is : now)
    if (std::find(showing_.begin(), showing_.end(), is) == showing_.end())
      PrintLine("screen shown " + is + " at " + SimTime(now_));
  showing_ = std::move(now);
}

}  // namespace korvel::app
