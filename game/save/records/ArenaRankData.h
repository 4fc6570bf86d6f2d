#pragma once
#include "game/save/records/ArenaRobotData.h"
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The arena: season and daily clocks, challenges, the offered opponents
// (entries of the ladder, held by both lists) and the ladder.
struct ArenaRankData {
  static constexpr const char* kTypeName = "ArenaRankData";
  bool ArenaRankActive = false;
  int32_t CompetitionSeasonTime = 0;
  bool CanGetSeasonReward = false;
  int32_t DailyRewardTime = 0;
  bool CanGetDailyReward = false;
  int32_t ChallengeCount = 0;
  int32_t matchFlashTime = 0;
  NetList<Shared<ArenaRobotData>> arenaMatchRobotIdList;
  NetList<Shared<ArenaRobotData>> arenaRobotDataList;
  NetDateTime lastOfflineTime;
  int32_t robotUpdateCount = 0;
  int32_t robotUpdateTime = 0;
  bool isFirstTakeDailyReward = false;
  int32_t playerLastSendScore = 0;

  ArenaRankData() = default;
  explicit ArenaRankData(int) {}  // inactive until Init

  // Fills the record when the arena is switched on.
  void Init();
  // Builds the ladder of robots and the player's own entry.
  void InitAreanRobotList();
  // Orders a ladder by score, highest first; entries of equal score keep their order.
  static void SortLadder(NetList<Shared<ArenaRobotData>>& ladder);
  // Sorts the ladder and numbers the places from 1 in its new order.
  static void RankLadder(NetList<Shared<ArenaRobotData>>& ladder);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(ArenaRankActive);
    KORVEL_FIELD(CompetitionSeasonTime);
    KORVEL_FIELD(CanGetSeasonReward);
    KORVEL_FIELD(DailyRewardTime);
    KORVEL_FIELD(CanGetDailyReward);
    KORVEL_FIELD(ChallengeCount);
    KORVEL_FIELD(matchFlashTime);
    KORVEL_FIELD(arenaMatchRobotIdList);
    KORVEL_FIELD(arenaRobotDataList);
    KORVEL_FIELD(lastOfflineTime);
    KORVEL_FIELD(robotUpdateCount);
    KORVEL_FIELD(robotUpdateTime);
    KORVEL_FIELD(isFirstTakeDailyReward);
    KORVEL_FIELD(playerLastSendScore);
  }
  bool operator==(const ArenaRankData&) const = default;
};

}  // namespace Korvel
