#pragma once
// The general tips screen: floating tips and the room and task banners. This
// holds what it is asked to show; the banners' looks come with the screen's
// own work.
#include <string>
#include <vector>

#include "game/core/ui/UIBase.h"

namespace Korvel {

class GeneralTipsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "GeneralTipsPanel"; }

  int taskFinishBanners = 0;  // task-complete banners played

  // Restarts the task-complete banner with its sound.
  void TaskFinish();
};

}  // namespace Korvel
