#include "game/guide/GuideMgr.h"

#include <algorithm>

#include "game/save/PlayerDataMgr.h"

namespace Korvel {

std::vector<GuideQueue>& GuideMgr::triggerGuideQue() {
  static std::vector<GuideQueue> queue;
  return queue;
}

void GuideMgr::CheckTriggerGuide(GuideStep step, std::function<void()> action) {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  if (save->GetCurGuideRate() < static_cast<int32_t>(GuideStep::guideOver)) return;
  if (save->CheckGuideRate(step)) {
    if (action) action();
    return;
  }
  const auto s = static_cast<int32_t>(step);
  if (s < static_cast<int32_t>(GuideStep::BuildSecondRoom) || s > static_cast<int32_t>(GuideStep::BattleBoss)) return;
  auto& queue = triggerGuideQue();
  if (std::none_of(queue.begin(), queue.end(), [step](const GuideQueue& q) { return q.guideStep == step; }))
    queue.push_back({step, std::move(action)});
}

}  // namespace Korvel
