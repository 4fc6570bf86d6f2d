#pragma once
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in a rectangle; a filled image shows fillAmount (0 to 1) of it.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  std::string TypeName() const override { return "Image"; }

  std::shared_ptr<Sprite> sprite;
  // Shown in place of sprite while set (frame-by-frame animations use it).
  std::shared_ptr<Sprite> overrideSprite;
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
