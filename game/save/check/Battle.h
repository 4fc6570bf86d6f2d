#pragma once
// The hero battles' saved switches: the two lineups and the speed step.
#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void CheckBattle(PlayerData& data, Mends& m);

}  // namespace Korvel::SaveCheck
