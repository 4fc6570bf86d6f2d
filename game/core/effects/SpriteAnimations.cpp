/*
 * Steps sprites on a timer and bobs objects with tweens. PlayAnitiom fills the sprite list, finds
 * the target and sets the flag without which Update does nothing; the subclasses supply the
 * component that shows a sprite. Only a run that does not loop reaches the completion step.
 */
#include "game/core/effects/SpriteAnimations.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/core/assets/AssetMgr.h"

namespace Korvel {

void SpriteFrames::PlayAnitiom(int frame) {
  FillSprites();
  if (!FindTarget() || SpriteArray.empty()) return;
  if (frame < 0 || frame >= FrameCount()) {
    frame = 0;
    m_curFrame = 0;
  }
  Show(SpriteArray[static_cast<size_t>(frame)]);
  isStatr = true;
}

void SpriteFrames::OnAnimationComplete() {
  if (_CallBackAction) _CallBackAction();
}

void SpriteFrames::Update() {
  if (!isStatr || SpriteArray.empty() || !FindTarget()) return;
  m_delta += engine::Time::deltaTime();
  if (m_delta <= m_sep) return;
  // Leftover time is dropped: with 0.02 s frames and m_sep at 0.05 the step falls on the third
  // frame (0.06), and the count restarts at 0, not 0.01.
  m_delta = 0;
  m_curFrame += 1;
  if (isLoop || m_curFrame != FrameCount()) {
    if (m_curFrame >= FrameCount()) m_curFrame = 0;
    Show(SpriteArray[static_cast<size_t>(m_curFrame)]);
    return;
  }
  // The action runs while the object is still active; hiding it comes last.
  isStatr = false;
  OnAnimationComplete();
  gameObject()->SetActive(false);
}

bool UIAnimation::FindTarget() {
  if (!m_Image) m_Image = GetComponent<engine::Image>();
  return static_cast<bool>(m_Image);
}

void UISpriteAnimation::FillSprites() {
  if (!SpriteArray.empty() || abName.empty()) return;
  if (auto sprites = AssetMgr::Ins()->LoadAllAssets<engine::Sprite>(abName)) SpriteArray = std::move(*sprites);
}

bool UISpriteAnimation::FindTarget() {
  if (!m_spriteRender) m_spriteRender = GetComponent<engine::SpriteRenderer>();
  return static_cast<bool>(m_spriteRender);
}

void UpDownAnim::Start() {
  struct Wait {
    // The coroutine takes its values as parameters, which live in its own frame across the wait.
    static engine::Routine Run(UpDownAnim* self, float seconds) {
      co_await engine::WaitForSeconds{seconds};
      self->Bob();
    }
  };
  StartCoroutine(Wait::Run(this, engine::Random::Global().FloatClosed(0, 1.5f)));
}

void UpDownAnim::Bob() {
  curLocalPosY = transform()->localPosition().y;
  const float d = engine::Random::Global().FloatClosed(1, 2);
  sequence = engine::DOTween::Sequence();
  sequence.Append(engine::DOLocalMoveY(transform(), curLocalPosY + 0.5f, d).SetEase(engine::Ease::Linear))
      .Append(engine::DOLocalMoveY(transform(), curLocalPosY, d).SetEase(engine::Ease::Linear));
  // One loop lasts twice d, so 2 to 4 s; the count is finite but covers at least 2,000,000 s.
  sequence.SetLoops(1000000);
  sequence.Play();
}

}  // namespace Korvel
