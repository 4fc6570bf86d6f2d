#include "game/save/check/Arena.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_set>

#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Arena_HeroBattle.h"

namespace Korvel::SaveCheck {

namespace {

using Entries = NetList<Shared<ArenaRobotData>>;

const std::string kLadder = "arenaRankData.arenaRobotDataList";
const std::string kOffers = "arenaRankData.arenaMatchRobotIdList";

// Both lists are sorted and walked entry by entry before the walk of the
// whole save drops empty entries, so they are dropped here first.
void DropNulls(Entries& list, const std::string& path, Mends& m) {
  for (int i = list.Count() - 1; i >= 0; --i)
    if (!list[static_cast<size_t>(i)]) {
      m.Add(path + "[" + std::to_string(i) + "]", "a null entry, dropped");
      list.RemoveAt(i);
    }
}

// Offers are drawn around the player's place, the ladder screen and the
// rewards read places, and every re-rank keeps the ladder sorted by score
// with places 1, 2, 3 ... in its order. Places out of range, repeated or
// out of order would steer the draw's arithmetic past the int range and pay
// the wrong rewards, so such a ladder is ranked anew.
void CheckPlaces(Entries& ladder, Mends& m) {
  for (size_t i = 0; i < ladder.size(); ++i) {
    const bool placed = ladder[i]->robotLevel == static_cast<int32_t>(i) + 1;
    const bool sorted = i == 0 || ladder[i - 1]->robotScore >= ladder[i]->robotScore;
    if (placed && sorted) continue;
    m.Add(kLadder, "place " + std::to_string(ladder[i]->robotLevel) + " at position " + std::to_string(i + 1) +
                       (sorted ? "" : " below a lower score") + ", the ladder ranked anew by score");
    ArenaRankData::RankLadder(ladder);
    return;
  }
}

// An offer is a robot of the ladder: the player's own entry, or one the
// ladder lacks, would be challenged as an opponent.
void CheckOffers(ArenaRankData& arena, Mends& m) {
  Entries& offers = arena.arenaMatchRobotIdList;
  std::unordered_set<int32_t> robots;
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList)
    if (!e->isPlayer) robots.insert(e->robotID);
  for (int i = offers.Count() - 1; i >= 0; --i) {
    const ArenaRobotData& offer = *offers[static_cast<size_t>(i)];
    if (!offer.isPlayer && robots.count(offer.robotID)) continue;
    m.Add(kOffers + "[" + std::to_string(i) + "]",
          offer.isPlayer ? "the player's own entry, dropped" : "robot " + std::to_string(offer.robotID) + " is not on the ladder, dropped");
    offers.RemoveAt(i);
  }
}

// The largest team the line-up table makes; none without the table.
int LargestTeam() {
  int largest = 0;
  for (const auto& row : Arena_HeroBattle_DataGetter::GetArray())
    for (int32_t cap : row.heroCap) largest = std::max(largest, cap);
  return largest;
}

// A kept team is fought as it stands, one hero made for each id: a list
// longer than any team the table makes would fill the battle with heroes.
void CheckTeams(Entries& list, const std::string& path, int largest, Mends& m) {
  for (size_t i = 0; i < list.size(); ++i) {
    NetList<int32_t>& team = list[i]->pvpHeroIDList;
    if (team.Count() <= largest) continue;
    m.Add(path + "[" + std::to_string(i) + "].pvpHeroIDList",
          std::to_string(team.Count()) + " heroes, more than a team of " + std::to_string(largest) + ", drawn anew at the next challenge");
    team = NetList<int32_t>::New();
  }
}

}  // namespace

void CheckArena(PlayerData& data, Mends& m) {
  if (!data.arenaRankData) return;
  ArenaRankData& arena = *data.arenaRankData;
  // The refreshes made today run from none to the day's resets; the start
  // refreshes the ladder the day's resets less that count, so a count far below
  // none would refresh it some two thousand million times.
  const int resets = Const_DataGetter::Data().ArenaBotResets;
  m.Clamp("arenaRankData.robotUpdateCount", arena.robotUpdateCount, 0, resets > 0 ? resets : INT_MAX);

  if (arena.arenaRobotDataList.IsNull()) return;  // built at the start
  DropNulls(arena.arenaRobotDataList, kLadder, m);
  DropNulls(arena.arenaMatchRobotIdList, kOffers, m);
  const auto& ladder = arena.arenaRobotDataList;
  if (std::none_of(ladder.begin(), ladder.end(), [](const Shared<ArenaRobotData>& e) { return e->isPlayer; })) {
    // Nothing can be drawn or ranked around a player who is not on the
    // ladder; the start builds a ladder in place of an absent one.
    m.Add(kLadder, "no entry of the player's among " + std::to_string(ladder.size()) + ", the arena set up anew at the start");
    arena.arenaRobotDataList = Entries();
    return;
  }
  CheckPlaces(arena.arenaRobotDataList, m);
  CheckOffers(arena, m);
  if (const int largest = LargestTeam(); largest > 0) {
    CheckTeams(arena.arenaRobotDataList, kLadder, largest, m);
    CheckTeams(arena.arenaMatchRobotIdList, kOffers, largest, m);
  }
}

}  // namespace Korvel::SaveCheck
