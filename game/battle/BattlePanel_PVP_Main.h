#pragma once
// The arena screen. Here: its challenge counter refresh; the ladder and the
// counters' text come with the arena screens' own work.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class BattlePanel_PVP_Main : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Main"; }

  int tickCountRefreshes = 0;

  // Rewrites the challenge counters from the saved count.
  void FlashTickCount() { ++tickCountRefreshes; }
};

}  // namespace Korvel
