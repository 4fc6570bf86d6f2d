#pragma once
// Base of the drawn controls (image, text): colour, material, and whether a
// touch on it is caught (raycastTarget).
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  Graphic() { DisableFrameCalls(); }
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;  // null: the default UI material

  RectTransform* rectTransform() const;
  // The canvas this control is drawn on: the nearest one above it.
  Canvas* canvas() const;
  // The colour's alpha times every canvas group above it.
  float EffectiveAlpha() const;
};

}  // namespace engine
