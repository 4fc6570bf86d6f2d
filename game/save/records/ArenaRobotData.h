/*
 * Describes one ladder entry, a robot or the player, and lists its members to a visitor.
 * ArenaRankData holds the entries through Shared pointers in two lists, so a change made through
 * the ladder also shows in the offered opponents.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One entry of the arena ladder.
struct ArenaRobotData {
  static constexpr const char* kTypeName = "ArenaRobotData";
  int32_t robotID = 0;
  // RankLadder overwrites this with the entry's index plus 1, so a level given to a constructor
  // lasts only until the next ranking.
  int32_t robotLevel = 0;  // place on the ladder, from 1
  // SortLadder orders by INT32_MAX minus this value: 1000 gives 2147482647 and 900 gives
  // 2147482747, so the higher score comes first.
  int32_t robotScore = 0;
  int32_t robotPower = 0;
  SaveString robotName;
  int32_t iconID = 0;
  bool isPlayer = false;
  NetList<int32_t> pvpHeroIDList;

  ArenaRobotData() = default;
  ArenaRobotData(int32_t id, int32_t level, int32_t score, int32_t power, std::string name, int32_t icon, bool player)
      : robotID(id), robotLevel(level), robotScore(score), robotPower(power), robotName(std::move(name)), iconID(icon), isPlayer(player) {}
  // Leaves power and icon at 0, isPlayer false, and the name and hero list as their types default
  // them.
  ArenaRobotData(int32_t id, int32_t level, int32_t score) : robotID(id), robotLevel(level), robotScore(score) {}

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(robotID);
    KORVEL_FIELD(robotLevel);
    KORVEL_FIELD(robotScore);
    KORVEL_FIELD(robotPower);
    KORVEL_FIELD(robotName);
    KORVEL_FIELD(iconID);
    KORVEL_FIELD(isPlayer);
    KORVEL_FIELD(pvpHeroIDList);
  }
  bool operator==(const ArenaRobotData&) const = default;
};

}  // namespace Korvel
