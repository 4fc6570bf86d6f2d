#pragma once
// An image that shows one sprite of its list, chosen by index.
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvel {

class ComSprite : public engine::Component {
 public:
  ComSprite() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ComSprite"; }

  std::vector<std::shared_ptr<engine::Sprite>> icon_Sprite;
  bool SetNativeSize = false;
  int curSpriteIndex = 0;

  engine::Image* image() {
    if (!_image) _image = GetComponent<engine::Image>();
    return _image.get();
  }
  // The sprite the image shows now.
  std::shared_ptr<engine::Sprite> sprite() {
    engine::Image* i = image();
    return i ? i->sprite : nullptr;
  }
  // The button control, added when the object has none.
  engine::Button* button() {
    if (!_button) {
      _button = GetComponent<engine::Button>();
      if (!_button) _button = gameObject()->AddComponent<engine::Button>();
    }
    return _button.get();
  }
  // An index outside the list changes nothing.
  void SetSprite(int index) {
    if (index < 0 || index >= static_cast<int>(icon_Sprite.size())) return;
    if (engine::Image* i = image()) {
      i->sprite = icon_Sprite[static_cast<size_t>(index)];
      if (SetNativeSize) i->SetNativeSize();
    }
    curSpriteIndex = index;
  }

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Button> _button;
};

}  // namespace Korvel
