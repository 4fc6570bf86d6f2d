#pragma once
// Frame-by-frame sprite animations (at most 20 sprites a second, one step a
// frame at most): UIAnimation on a screen image, UISpriteAnimation on a world
// sprite renderer. A run that does not loop ends with its action and hides
// its object. UpDownAnim bobs its object up and down.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Korvel {

class SpriteFrames : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> SpriteArray;
  float m_sep = 0.05f;
  float m_delta = 0;
  int m_curFrame = 0;
  bool isStatr = false;
  bool isLoop = false;
  std::function<void()> _CallBackAction;

  int FrameCount() const { return static_cast<int>(SpriteArray.size()); }
  void PlayAnitiom(int frame);
  void OnAnimationComplete();
  void Update() override;

 protected:
  virtual void FillSprites() {}
  virtual bool FindTarget() = 0;
  virtual void Show(const std::shared_ptr<engine::Sprite>& sprite) = 0;
};

class UIAnimation : public SpriteFrames {
 public:
  engine::Ref<engine::Image> m_Image;

 protected:
  bool FindTarget() override;
  void Show(const std::shared_ptr<engine::Sprite>& sprite) override { m_Image->overrideSprite = sprite; }
};

class UISpriteAnimation : public SpriteFrames {
 public:
  engine::Ref<engine::SpriteRenderer> m_spriteRender;
  std::string abName;  // the bundle whose sprites play when none are set

  void OnEnable() override { PlayAnitiom(0); }

 protected:
  void FillSprites() override;
  bool FindTarget() override;
  void Show(const std::shared_ptr<engine::Sprite>& sprite) override { m_spriteRender->sprite = sprite; }
};

class UpDownAnim : public engine::Component {
 public:
  engine::Sequence sequence;
  float curLocalPosY = 0;

  void Start() override;

 private:
  void Bob();
};

}  // namespace Korvel
