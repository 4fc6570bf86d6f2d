#pragma once
// The technology tree's saved skill levels.
#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void CheckTech(PlayerData& data, Mends& m);

}  // namespace Korvel::SaveCheck
