#pragma once
#include "engine/core/Component.h"

namespace engine {

// Opacity and touch rules for a whole subtree: alpha multiplies the drawn
// controls', interactable off makes its controls unpressable, blocksRaycasts
// off lets touches through. ignoreParentGroups stops the rules of groups above.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { DisableFrameCalls(); }
  std::string TypeName() const override { return "CanvasGroup"; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine
