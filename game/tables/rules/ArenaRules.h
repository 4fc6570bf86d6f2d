#pragma once
// How the arena finds its rows: the stage of a score, the line-up row of an
// opponent's power, the reward row of a ladder place and the line-up size.
#include <utility>
#include <vector>

#include "engine/util/Random.h"
#include "game/tables/sheets/Arena_AiStage.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "game/tables/sheets/Arena_Rewards.h"

namespace Korvel::TableRules {

// Position + 1 of the first stage whose RobotRank holds the score (both ends
// included); stage 1 when none does.
int ArenaStageOfScore(int score);
// The first row whose Power reaches power; beyond the last row the last row,
// with the arena's configuration error logged.
Arena_HeroBattle_PropertyBase& ArenaLineUpRow(int power);
// The index of that row.
int ArenaLineUpIndex(int power);
// The first row whose last place (Rank[1]) is at least place; null when none.
const Arena_Rewards_PropertyBase* ArenaRewardRow(int place);
// The filled slots of a reward row, in slot order: Day1 to Day3 or Season1 to
// Season4, each as (resource id, amount); slots of id 0 are empty.
std::vector<std::pair<int, int>> ArenaRewardSlots(const Arena_Rewards_PropertyBase& row, bool daily);
// heroCap of one entry: that size; of two: a size from [min, max]; else 0.
int ArenaLineUpSize(const IntArray& heroCap, engine::Random& random = engine::Random::Global());

}  // namespace Korvel::TableRules
