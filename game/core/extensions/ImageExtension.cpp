/*
 * Greys an image by giving it a material on the grey shader and restores it by clearing the
 * material. The shader must be registered before SetSpriteGray runs, which otherwise logs an error
 * and leaves the image unchanged.
 */
#include "game/core/extensions/ImageExtension.h"

#include "engine/util/Log.h"

namespace Korvel {

void ImageExtension::SetSpriteGray(engine::Image* image) {
  if (!engine::Alive(image)) {
    engine::Log::Error("图片丢失！");
    return;
  }
  std::shared_ptr<engine::Shader> grayShader = engine::Shader::Find(kGreyShaderName);
  if (!grayShader) {
    engine::Log::Error("找不到置灰材质");
    return;
  }
  // A material already on the grey shader is reused; one on another shader is replaced, not
  // altered.
  if (!image->material || image->material->shader() != grayShader)
    image->material = std::make_shared<engine::Material>(grayShader);
  // Headless there is no masking to recompute after the switch.
  if (image->material->GetInt("_IsGray") != -1) image->material->SetInt("_IsGray", -1);
}

void ImageExtension::SetSpriteNormal(engine::Image* image) {
  if (!engine::Alive(image)) {
    engine::Log::Error("图片丢失！");
    return;
  }
  image->material.reset();
}

void ImageExtension::RegisterGreyShader() {
  if (!engine::Shader::Find(kGreyShaderName)) engine::Shader::Register(kGreyShaderName);
}

}  // namespace Korvel
