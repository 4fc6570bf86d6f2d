#pragma once
// The screens' shared button. Here: its image control, which the task
// pointer makes shimmer; the looks, price checks and held repeat come with
// the shared widgets' own work.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvel {

class ComButton : public engine::Component {
 public:
  ComButton() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ComButton"; }

  // The object's image control, looked up once.
  engine::Image* image() {
    if (!_image) _image = GetComponent<engine::Image>();
    return _image.get();
  }

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace Korvel
