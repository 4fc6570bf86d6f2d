#pragma once
// Sprite-sheet animations played by a material's shader: the code only sets
// the material's properties. SecqueAnimation (with ShaderHelp) drives
// "_Rol", "_Col", "_Speed", "_StartTime" and "_ElapsedTime" on a world
// sprite; SequenceFrameAnimation drives "_RowCount", "_Speed", "_Pause" and
// "_Stop" of the shader "UI/SequenceFrameAnimation".
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace Korvel {

class ShaderHelp {
 public:
  ShaderHelp() = delete;
  // Each does nothing without a renderer or a material.
  static void PlayUIAnimation(engine::SpriteRenderer* renderer, int rol, int col, int speed);
  static void PauseUIAnimation(engine::SpriteRenderer* renderer);
  static void ResumeUIAnimation(engine::SpriteRenderer* renderer);
};

class SecqueAnimation : public engine::Component {
 public:
  int rol = 0;
  int col = 0;
  int speed = 10;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Material> playMaterial, pauseMaterial, originalMaterial;
  bool isPlaying = false;

  void Start() override;
  void PlayAnimation();
  void PauseAnimation();
  void ResumeAnimation();
  void ToggleAnimation();
};

class SequenceFrameAnimation {
 public:
  SequenceFrameAnimation() = delete;
  static constexpr const char* kShaderName = "UI/SequenceFrameAnimation";

  // Each first finds the shader (once; "找不到UI动画材质" logged and nothing
  // done while it is missing) and gives an image or renderer whose material
  // does not use it a new material with it.
  static void PlayUISecqueAnimation(engine::Image* target, float rowCount, float speed);
  static void PlayUISecqueAnimation(engine::SpriteRenderer* target, float rowCount, float speed);
  static void PlayUISecqueAnimation(engine::Material* target, float rowCount, float speed);
  static void PauseUISecqueAnimation(engine::SpriteRenderer* target);
  static void PauseUISecqueAnimation(engine::Material* target);
  static void ResumeUISecqueAnimation(engine::SpriteRenderer* target);
  static void ResumeUISecqueAnimation(engine::Material* target);
  static void StopUISecqueAnimation(engine::SpriteRenderer* target);
  static void StopUISecqueAnimation(engine::Material* target);

  // The shader, found once per running game; null ("找不到UI动画材质" logged) while it is missing.
  static std::shared_ptr<engine::Shader> FindShader();
};

}  // namespace Korvel
