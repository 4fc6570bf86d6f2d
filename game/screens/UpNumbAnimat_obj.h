#pragma once
// The rising number of a purchase: a pooled object whose template animates
// the rise and fade; the screen only fills in the number and its icon.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"

namespace Korvel {

class UpNumbAnimat_obj : public engine::Component {
 public:
  UpNumbAnimat_obj() { DisableFrameCalls(); }
  std::string TypeName() const override { return "UpNumbAnimat_obj"; }

  engine::Ref<engine::Text> num_text;
  engine::Ref<engine::Image> icon_img;

  // "+" in front of a positive number.
  void SetNum(std::shared_ptr<engine::Sprite> sprite, int32_t num, float size);
  void SetNum(std::shared_ptr<engine::Sprite> sprite, const BigInt& num, float size);
  // Two decimals.
  void SetNum(std::shared_ptr<engine::Sprite> sprite, float num, float size);
  void SetNum(std::shared_ptr<engine::Sprite> sprite, const std::string& num, float size);
  // The sprite at its native size, scaled uniformly by size.
  void SetIcon(std::shared_ptr<engine::Sprite> sprite, float size);

 private:
  void Show(const std::string& text);
};

}  // namespace Korvel
