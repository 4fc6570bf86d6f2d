#include "game/save/records/ArenaRankData.h"

#include <cstdint>

namespace Korvel {

// Strictly by score, highest first, and stable: a comparison that never
// reports two entries equal is no ordering at all (sorting with it is
// undefined), and ties keep the order they were made in.
void ArenaRankData::SortLadder(NetList<Shared<ArenaRobotData>>& ladder) {
  // INT32_MAX - score: highest score first, every score a uint32_t.
  ladder.StableSortByKey([](const Shared<ArenaRobotData>& e) { return static_cast<uint32_t>(int64_t{INT32_MAX} - e->robotScore); });
}

void ArenaRankData::RankLadder(NetList<Shared<ArenaRobotData>>& ladder) {
  SortLadder(ladder);
  for (size_t i = 0; i < ladder.size(); ++i) ladder[i]->robotLevel = static_cast<int32_t>(i) + 1;
}

}  // namespace Korvel
