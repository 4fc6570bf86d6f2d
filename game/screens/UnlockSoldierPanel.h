#pragma once
// Announces newly unlocked soldier cards (its list and looks come with the
// screens' own work).
#include "game/core/ui/UIBase.h"

namespace Korvel {

class UnlockSoldierPanel : public UIBase {
 public:
  std::string TypeName() const override { return "UnlockSoldierPanel"; }
};

}  // namespace Korvel
