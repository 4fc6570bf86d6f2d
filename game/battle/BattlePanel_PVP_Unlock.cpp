#include "game/battle/BattlePanel_PVP_Unlock.h"

#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void BattlePanel_PVP_Unlock::ShowUnlockTip(EActiveType) {
  // The banner needs the home screen to fly into; without one it shows nothing.
  homePanel = FunctionMerge::GetUI<HomeScreenPanel>();
}

}  // namespace Korvel
