// When the player was last seen in a chapter: the offline earnings are
// measured from it.
#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/store/AFKModePanel.h"
#include "game/store/OfflineRewardsPanel.h"

namespace Korvel {

void PlayerDataMgr::SetOfflineTime(int32_t chapterID) {
  ChapterData* c = GetChapter(chapterID);
  if (!c) return;
  // While the earnings or the idle screen show, the absence is still running.
  if (FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>() || FunctionMerge::CheckUIIsShow<AFKModePanel>()) return;
  StampOfflineTime(*c);
}

void PlayerDataMgr::StampOfflineTime(ChapterData& chapter) {
  if (!chapter.OfflineSave) chapter.OfflineSave = Box<OfflineRevenueSave>::Make();
  chapter.OfflineSave->LastOfflineTime = GameNow();
}

DateTime PlayerDataMgr::GetOfflineTime(int32_t chapterID) const {
  const ChapterData* c = GetChapter(chapterID);
  if (!c) {
    engine::Log::Error(fmt::format("未获取离线收益数据:{}", ChapterOf(chapterID)));
    return TimeHelp::Now();
  }
  return c->OfflineSave ? c->OfflineSave->LastOfflineTime.ToTimePoint() : TimeHelp::Now();
}

}  // namespace Korvel
