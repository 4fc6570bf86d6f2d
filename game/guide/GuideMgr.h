#pragma once
// The queue of triggered tutorial steps. Here: asking for a step (ignored
// during the first-run guide, the callback at once for a step already done,
// otherwise one queue entry per step) and the chapter-scene start; starting a
// queued step and the first-run guide come with the tutorial's own work.
#include <functional>
#include <vector>

#include "game/guide/GuideStep.h"

namespace Korvel {

struct GuideQueue {
  GuideStep guideStep = GuideStep::GuideNull;
  std::function<void()> action;  // may be absent
};

class GuideMgr {
 public:
  GuideMgr() = delete;
  // The queued steps in the order they were asked for (one entry per step).
  static std::vector<GuideQueue>& triggerGuideQue();
  static void CheckTriggerGuide(GuideStep step, std::function<void()> action = nullptr);
  // Chapter-scene start: after the chapter's first-run guide, the offline
  // earnings; else the queue is emptied and a first start of chapter 2 or 3
  // moves the rate to that chapter's first-run guide.
  static void OnInit();
};

}  // namespace Korvel
