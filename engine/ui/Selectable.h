#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the pressable controls: reacts only while active, enabled,
// interactable and not inside a canvas group that turned interaction off.
class Selectable : public Component {
 public:
  Selectable() { DisableFrameCalls(); }
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  bool IsInteractable() const;
};

}  // namespace engine
