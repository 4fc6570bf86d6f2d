#pragma once
// The heroes and soldier cards of the save: known ids, levels within the
// level table, stars within the hero's rank.
#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void CheckHeroes(PlayerData& data, Mends& m);

}  // namespace Korvel::SaveCheck
