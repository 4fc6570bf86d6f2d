#pragma once
// An outline drawn around its object's text or image; headless it is only a flag.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Outline : public Component {
 public:
  Outline() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Outline"; }
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

}  // namespace engine
