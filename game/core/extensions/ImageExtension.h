#pragma once
// Greying out an image control (locked icons) and back to full colour.
#include "engine/ui/Image.h"

namespace Korvel {

class ImageExtension {
 public:
  ImageExtension() = delete;

  static constexpr const char* kGreyShaderName = "UI/ImageGreyShader";

  // A grey material from the grey shader (made once per image); "_IsGray" = -1.
  static void SetSpriteGray(engine::Image* image);
  // Back to the default material.
  static void SetSpriteNormal(engine::Image* image);
  // The game's grey shader: an image shader whose "_IsGray" of -1 draws grey.
  static void RegisterGreyShader();
};

}  // namespace Korvel
