#include "game/store/AFKModePanel.h"

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

void AFKModePanel::LeaveIdleMode() {
  engine::Time::setTimeScale(1);
  FunctionMerge::HideUI<AFKModePanel>();
  GlobalFunction::isOpenHangPanel() = false;
}

}  // namespace Korvel
