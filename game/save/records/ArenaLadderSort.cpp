#include "game/save/records/ArenaRankData.h"

namespace Korvel {

// Strictly by score, highest first, and stable: a comparison that never
// reports two entries equal is no ordering at all (sorting with it is
// undefined), and ties keep the order they were made in.
void ArenaRankData::SortLadder(NetList<Shared<ArenaRobotData>>& ladder) {
  ladder.StableSort([](const Shared<ArenaRobotData>& a, const Shared<ArenaRobotData>& b) { return a->robotScore > b->robotScore; });
}

void ArenaRankData::RankLadder(NetList<Shared<ArenaRobotData>>& ladder) {
  SortLadder(ladder);
  for (size_t i = 0; i < ladder.size(); ++i) ladder[i]->robotLevel = static_cast<int32_t>(i) + 1;
}

}  // namespace Korvel
