#pragma once
// The queue of triggered tutorial steps. Here: asking for a step (ignored
// during the first-run guide, the callback at once for a step already done,
// otherwise one queue entry per step); starting a queued step comes with the
// tutorial's own work.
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
};

}  // namespace Korvel
