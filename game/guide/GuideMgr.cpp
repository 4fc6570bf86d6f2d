#include "game/guide/GuideMgr.h"

#include <algorithm>

#include "game/core/boot/InputTestMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"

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

void GuideMgr::OnInit() {
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  if (!save.data) return;
  const int32_t chapter = save.GetGameChaperId();
  const auto rate = static_cast<GuideStep>(save.GetCurGuideRate());
  const bool over = (chapter == 1 && rate == GuideStep::guideOver) || (chapter == 2 && rate == GuideStep::guideOver_2) ||
                    (chapter == 3 && rate == GuideStep::guideOver_3);
  if (over) {
    SaveMgr::Ins()->ShowOfflinePanel();
    return;
  }
  triggerGuideQue().clear();
  if (InputTestMgr::Ins()->isCloseGuide) return;
  const int chapters = save.data->chapterData.IsNull() ? 0 : save.data->chapterData.Count();
  if (rate == GuideStep::guideOver && chapters == 2) save.SetCurGuideRate(GuideStep::FirstSigninGame_2);
  if (rate == GuideStep::guideOver && chapters == 3) save.SetCurGuideRate(GuideStep::FirstSigninGame_3);
}

}  // namespace Korvel
