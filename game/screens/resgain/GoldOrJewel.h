#pragma once
// An icon that switches between the gold, gem and star sprites set in its
// template; a sprite not set leaves the icon as it is.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvel {

class GoldOrJewel : public engine::Component {
 public:
  GoldOrJewel() { DisableFrameCalls(); }
  std::string TypeName() const override { return "GoldOrJewel"; }

  engine::Ref<engine::Image> icon_img;
  std::shared_ptr<engine::Sprite> gold_icon;
  std::shared_ptr<engine::Sprite> jewel_icon;
  std::shared_ptr<engine::Sprite> start_icon;

  void Awake() override {
    icon_img = GetComponent<engine::Image>();
    SetGold();
  }
  void SetGold() { Show(gold_icon); }
  void SetJewel() { Show(jewel_icon); }
  void Setstart() { Show(start_icon); }

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite && icon_img) icon_img->sprite = sprite;
  }
};

}  // namespace Korvel
