#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips its children to its rectangle: touches outside it miss them too.
class Mask : public Component {
 public:
  Mask() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Mask"; }
  bool showMaskGraphic = true;
};

class RectMask2D : public Component {
 public:
  RectMask2D() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RectMask2D"; }
};

}  // namespace engine
