#pragma once
// The idle screen: open while the game runs at idle speed. This is the least
// the idle watch needs; its look and the offline earnings come with the store
// screens.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class AFKModePanel : public UIBase {
 public:
  std::string TypeName() const override { return "AFKModePanel"; }
  // Back to full speed: time scale 1, the screen closes and the idle watch resumes.
  void LeaveIdleMode();
};

}  // namespace Korvel
