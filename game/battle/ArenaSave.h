#pragma once
// The arena record of the loaded save, for the arena screens: read at each
// use, so a reloaded save never leaves a screen holding the old record.
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRankData.h"

namespace Korvel {

inline ArenaRankData* SavedArena() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->arenaRankData.get() : nullptr;
}

// Ladder entry i (place i + 1); none past the ladder's end.
inline const ArenaRobotData* LadderEntry(const ArenaRankData* arena, size_t i) {
  if (!arena || i >= arena->arenaRobotDataList.size()) return nullptr;
  return arena->arenaRobotDataList[i].get();
}

// The player's ladder place; 0 without an entry.
inline int32_t PlayerLadderPlace() {
  const ArenaRobotData* me = GlobalFunction::PlayerArenaData();
  return me ? me->robotLevel : 0;
}

}  // namespace Korvel
