#pragma once
// The rules behind the counted analytics events. Their counters live in the
// save, so each event is sent once per save (or per chapter, or per arena
// record), across sessions. Each sent event also writes its debug log line.
#include <cstdint>
#include <string_view>

#include "game/core/time/TimeHelp.h"

namespace Korvel {

struct ArenaRankData;
struct ChapterData;
struct GameSceneLevel;
struct PlayerData;

class AnalyticsCounters {
 public:
  AnalyticsCounters() = delete;

  // One second of play: playGameTime rises by 1; at each whole minute 1 to 60
  // "time_{m}" goes out.
  static void CountPlaySecond(PlayerData& save);
  // A chapter scene starts: the return day d is the whole days since
  // playGameDay, plus 1; d of 2 to 7 or 14 sends "Retention_d". playGameDay
  // becomes today at 00:00:01 either way.
  static void CountReturnDay(PlayerData& save, DateTime now);
  // After a gain of building value: one "glory" event per ten passed since
  // the last report (eventRend_Star), in rising order.
  static void CountBuildingValue(ChapterData& chapter, int32_t chapterId);
  // The room-monster level now in play: above the last report (FireBaseSendID)
  // the report rises by exactly one level.
  static void CountRoomMonsterLevel(GameSceneLevel& sceneLevel, int32_t monsterLevel);
  // After an arena win: once the score is 10 or more above the mark
  // (playerLastSendScore), the mark rises by exactly 10. Straight to the hook.
  static void CountArenaMark(ArenaRankData& arena, int32_t newScore);
  // A chapter without a saved record entered from the chapter map.
  static void SendChapterEntry(int32_t chapterId);
  // A tutorial code, and the opening story's own code.
  static void SendGuideCode(std::string_view code);
  static void SendGuideOpening();
};

}  // namespace Korvel
