/*
 * Writes one log line per check and leaves curTime unchanged.
 */
#include "game/platform/RewardInterCheck.h"

#include "engine/util/Log.h"

namespace Korvel {

void RewardInterCheck::CheckRewardInter() { engine::Log::Info("待处理"); }

}  // namespace Korvel
