/*
 * Plays sprite sheets by setting material properties and leaves the frames to the shader, so work
 * is done on calls and not per frame. ShaderHelp keeps time by stamps, and SecqueAnimation
 * combines it with swapping materials on its renderer. SequenceFrameAnimation uses pause and stop
 * flags instead; its image and renderer overloads first make sure the target has a material with
 * the right shader.
 */
#include "game/core/effects/ShaderAnimations.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace Korvel {

namespace {
// Null for a destroyed or absent renderer as well as for one without a material, so callers need
// only one test.
engine::Material* MaterialOf(engine::SpriteRenderer* r) { return engine::Alive(r) ? r->material.get() : nullptr; }
}  // namespace

void ShaderHelp::PlayUIAnimation(engine::SpriteRenderer* renderer, int rol, int col, int speed) {
  engine::Material* m = MaterialOf(renderer);
  if (!m) return;
  m->SetInt("_Rol", rol);
  m->SetInt("_Col", col);
  m->SetInt("_Speed", speed);
  m->SetFloat("_StartTime", engine::Time::time());
}

void ShaderHelp::PauseUIAnimation(engine::SpriteRenderer* renderer) {
  engine::Material* m = MaterialOf(renderer);
  if (!m) return;
  // Keeps the time played so far: started at 10 and paused at 14, it stores 4.
  m->SetFloat("_ElapsedTime", engine::Time::time() - m->GetFloat("_StartTime"));
  m->SetInt("_Speed", 0);
}

void ShaderHelp::ResumeUIAnimation(engine::SpriteRenderer* renderer) {
  engine::Material* m = MaterialOf(renderer);
  if (!m) return;
  // Moves the start forward by the length of the pause: resuming at 20 with 4 elapsed gives 16, so
  // the elapsed time goes on from 4.
  m->SetFloat("_StartTime", engine::Time::time() - m->GetFloat("_ElapsedTime"));
  m->SetInt("_Speed", m->GetInt("_Speed_Backup"));
}

void SecqueAnimation::Start() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Saved before PlayAnimation can put playMaterial in its place; PauseAnimation falls back to it
  // without a pauseMaterial.
  if (spriteRenderer) originalMaterial = spriteRenderer->material;
  PlayAnimation();
}

void SecqueAnimation::PlayAnimation() {
  if (!spriteRenderer) return;
  ShaderHelp::PlayUIAnimation(spriteRenderer.get(), rol, col, speed);
  if (playMaterial) spriteRenderer->material = playMaterial;
  isPlaying = true;
}

void SecqueAnimation::PauseAnimation() {
  if (!spriteRenderer) return;
  ShaderHelp::PauseUIAnimation(spriteRenderer.get());
  spriteRenderer->material = pauseMaterial ? pauseMaterial : originalMaterial;
  isPlaying = false;
}

void SecqueAnimation::ResumeAnimation() {
  if (!spriteRenderer) return;
  ShaderHelp::ResumeUIAnimation(spriteRenderer.get());
  if (playMaterial) spriteRenderer->material = playMaterial;
  isPlaying = true;
}

void SecqueAnimation::ToggleAnimation() {
  if (isPlaying)
    PauseAnimation();
  else
    ResumeAnimation();
}

std::shared_ptr<engine::Shader> SequenceFrameAnimation::FindShader() {
  // Looked up once per running game; a miss is looked up again next time.
  struct State {
    std::shared_ptr<engine::Shader> shader;
  };
  State& s = engine::Runtime::Get().Extension<State>();
  if (!s.shader) s.shader = engine::Shader::Find(kShaderName);
  // Logged on every call that misses, so calling each frame without the shader fills the log.
  if (!s.shader) engine::Log::Error("找不到UI动画材质");
  return s.shader;
}

namespace {
// The target's material, replaced by a new one with the shader when it uses
// another; null (nothing to do) without the shader or the target.
engine::Material* SheetMaterial(std::shared_ptr<engine::Material>& material) {
  auto shader = SequenceFrameAnimation::FindShader();
  if (!shader) return nullptr;
  // The reference puts the new material into the target itself, while other holders of the old one
  // keep it. Property values set on the old one are not carried over.
  if (!material || material->shader() != shader) material = std::make_shared<engine::Material>(shader);
  return material.get();
}
engine::Material* SheetMaterial(engine::Image* target) {
  return engine::Alive(target) ? SheetMaterial(target->material) : nullptr;
}
engine::Material* SheetMaterial(engine::SpriteRenderer* target) {
  return engine::Alive(target) ? SheetMaterial(target->material) : nullptr;
}
}  // namespace

void SequenceFrameAnimation::PlayUISecqueAnimation(engine::Image* target, float rowCount, float speed) {
  if (engine::Material* m = SheetMaterial(target)) PlayUISecqueAnimation(m, rowCount, speed);
}

void SequenceFrameAnimation::PlayUISecqueAnimation(engine::SpriteRenderer* target, float rowCount, float speed) {
  if (engine::Material* m = SheetMaterial(target)) PlayUISecqueAnimation(m, rowCount, speed);
}

void SequenceFrameAnimation::PlayUISecqueAnimation(engine::Material* target, float rowCount, float speed) {
  // The shader only has to exist: the caller's material is used as given and is not replaced when
  // it uses another.
  if (!FindShader() || !target) return;
  target->SetFloat("_RowCount", rowCount);
  target->SetFloat("_Speed", speed);
}

void SequenceFrameAnimation::PauseUISecqueAnimation(engine::SpriteRenderer* target) {
  // SheetMaterial may create the material here, so even a pause can change what the target draws
  // with.
  if (engine::Material* m = SheetMaterial(target)) m->SetFloat("_Pause", 1);
}

void SequenceFrameAnimation::PauseUISecqueAnimation(engine::Material* target) {
  if (!FindShader() || !target) return;
  target->SetFloat("_Pause", 1);
}

void SequenceFrameAnimation::ResumeUISecqueAnimation(engine::SpriteRenderer* target) {
  if (engine::Material* m = SheetMaterial(target)) m->SetFloat("_Pause", 0);
}

void SequenceFrameAnimation::ResumeUISecqueAnimation(engine::Material* target) {
  if (!FindShader() || !target) return;
  // Both flags are cleared, since stopping a material sets both.
  target->SetFloat("_Stop", 0);
  target->SetFloat("_Pause", 0);
}

void SequenceFrameAnimation::StopUISecqueAnimation(engine::SpriteRenderer* target) {
  if (engine::Material* m = SheetMaterial(target)) m->SetFloat("_Stop", 1);
}

void SequenceFrameAnimation::StopUISecqueAnimation(engine::Material* target) {
  if (!FindShader() || !target) return;
  target->SetFloat("_Pause", 1);
  target->SetFloat("_Stop", 1);
}

}  // namespace Korvel
