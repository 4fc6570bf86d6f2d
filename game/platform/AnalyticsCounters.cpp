/*
 * Decides when counted progress becomes an analytics event. Most methods compare the game's
 * current value with a counter kept in the passed record, move that counter on and send the event
 * built by AnalyticsEvents. The last three keep no counter and send on every call, so their
 * callers decide how often.
 */
#include "game/platform/AnalyticsCounters.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/util/Log.h"
#include "game/core/format/CompositeFormat.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/ChapterData.h"
#include "game/save/records/GameSceneLevel.h"
#include "game/save/records/PlayerData.h"

namespace Korvel {

namespace {
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kLastMinuteEnd = 3660;  // minute 60 is the last one reported
constexpr int32_t kArenaMarkStep = 10;
constexpr int32_t kGloryStep = 10;

bool ReportedReturnDay(int64_t day) { return (day >= 2 && day <= 7) || day == 14; }
}  // namespace

void AnalyticsCounters::CountPlaySecond(PlayerData& save) {
  // Only the first hour is reported: past the top of int the count just stays.
  if (save.playGameTime < INT32_MAX) save.playGameTime += 1;
  const int32_t t = save.playGameTime;
  // Second 59 sends nothing, 60 sends minute 1, 3600 sends minute 60, and 3660 is already past the
  // end.
  if (t < kSecondsPerMinute || t % kSecondsPerMinute != 0 || t >= kLastMinuteEnd) return;
  const int32_t minutes = t / kSecondsPerMinute;
  engine::Log::Error("在线时长打点-" + std::to_string(minutes));
  AnalyticsEvents::Send(AnalyticsEvents::OnlineTime(minutes));
}

void AnalyticsCounters::CountReturnDay(PlayerData& save, DateTime now) {
  const NetDateTime today = NetDateTime::FromTimePoint(now);
  // Ticks are divided into whole days: stamped Monday 00:00:01, a start on Tuesday at 09:00 gives
  // 1 + 1 = day 2.
  const int64_t day = (today.Ticks() - save.playGameDay.Ticks()) / NetDateTime::kTicksPerDay + 1;
  if (ReportedReturnDay(day)) {
    engine::Log::Error("存留打点-" + std::to_string(day));
    AnalyticsEvents::Send(AnalyticsEvents::Retention(static_cast<int32_t>(day)));
  }
  // The stamp moves at every call, so the day counts from the previous chapter start, not from the
  // first one.
  save.playGameDay = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(now) + std::chrono::seconds(1));
}

void AnalyticsCounters::CountBuildingValue(ChapterData& chapter, int32_t chapterId) {
  // With 37 built and 1 ten reported, the loop sends 20 and 30 and leaves the counter at 3.
  while (chapter.eventRend_Star < chapter.BuildingValue / kGloryStep) {
    chapter.eventRend_Star += 1;
    const int32_t mark = chapter.eventRend_Star * kGloryStep;
    engine::Log::Error("建设值打点-" + std::to_string(mark));
    AnalyticsEvents::Send(AnalyticsEvents::Glory(chapterId, mark));
  }
}

void AnalyticsCounters::CountRoomMonsterLevel(GameSceneLevel& sceneLevel, int32_t monsterLevel) {
  // One call catches up one level: a report at 2 with level 5 in play needs three calls, sending
  // 3, 4 and 5.
  if (sceneLevel.FireBaseSendID >= monsterLevel) return;
  sceneLevel.FireBaseSendID += 1;
  AnalyticsEvents::Send(AnalyticsEvents::RoomMonster(sceneLevel.FireBaseSendID));
}

void AnalyticsCounters::CountArenaMark(ArenaRankData& arena, int32_t newScore) {
  // Widened to 64 bits so the difference cannot overflow. A score of 1025 over a mark of 1000
  // moves the mark to 1010, and the next call to 1020.
  if (int64_t{newScore} - arena.playerLastSendScore < kArenaMarkStep) return;
  arena.playerLastSendScore += kArenaMarkStep;
  AnalyticsEvents::SendToHook(AnalyticsEvents::Arena(arena.playerLastSendScore));
}

void AnalyticsCounters::SendChapterEntry(int32_t chapterId) {
  engine::Log::Error("解锁章节打点-" + std::to_string(chapterId));
  AnalyticsEvents::Send(AnalyticsEvents::ChapterMap(chapterId));
}

void AnalyticsCounters::SendGuideCode(std::string_view code) {
  engine::Log::Error("新手引导打点-" + std::string(code));
  AnalyticsEvents::Send(AnalyticsEvents::Guide(code));
}

void AnalyticsCounters::SendGuideOpening() {
  engine::Log::Error(CompositeFormat("新手引导打点-1-{0}", {1}));
  AnalyticsEvents::Send(AnalyticsEvents::GuideOpening());
}

}  // namespace Korvel
