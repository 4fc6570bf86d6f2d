#include "game/battle/arena/ArenaLadder.h"

#include <algorithm>
#include <climits>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
struct Calls {
  int robotDrifts = 0;
  int unlockChecks = 0;
};
Calls& CallCount() { return engine::Runtime::Get().Extension<Calls>(); }
}  // namespace

void ArenaLadder::AddArenaTick(int32_t tickCount) {
  if (tickCount < 0) engine::Log::Error("调用错误，此处只能增加");
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->arenaRankData) return;
  int32_t& count = save->arenaRankData->ChallengeCount;
  const int64_t sum = int64_t{count} + tickCount;
  count = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void ArenaLadder::Arena_UpdateRobot() { ++CallCount().robotDrifts; }

void ArenaLadder::CheckArenaUnlock() { ++CallCount().unlockChecks; }

int ArenaLadder::robotDrifts() { return CallCount().robotDrifts; }
int ArenaLadder::unlockChecks() { return CallCount().unlockChecks; }

}  // namespace Korvel
