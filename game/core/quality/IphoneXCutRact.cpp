/*
 * Shifts the top edge once in Awake, and only for a RectTransform.
 */
#include "game/core/quality/IphoneXCutRact.h"

#include "engine/ui/RectTransform.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

void IphoneXCutRact::Awake() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  GlobalFunction* global = GlobalFunction::Ins();
  const float statusBar = global->GetStatusBarHeight();
  if (!global->hasNotch) return;
  engine::Vector2 top = rect->offsetMax();
  // Only y changes: a status bar of 90 lowers the edge by 45.
  top.y -= statusBar / 2;
  rect->setOffsetMax(top);
}

}  // namespace Korvel
