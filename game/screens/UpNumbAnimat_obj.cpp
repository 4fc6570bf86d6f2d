/*
 * Turns an amount into signed text and places it beside an icon. The SetNum overloads differ only
 * in how they format the amount; each ends in SetIcon, and both the text and the icon may be
 * absent.
 */
#include "game/screens/UpNumbAnimat_obj.h"

#include "game/core/extensions/MathExtension.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

void UpNumbAnimat_obj::Show(const std::string& text) {
  if (engine::Text* t = num_text.get()) t->text = text;
}

void UpNumbAnimat_obj::SetNum(std::shared_ptr<engine::Sprite> sprite, int32_t num, float size) {
  Show((num > 0 ? "+" : "") + GlobalFunction::NumberExtension(num));
  SetIcon(std::move(sprite), size);
}

void UpNumbAnimat_obj::SetNum(std::shared_ptr<engine::Sprite> sprite, const BigInt& num, float size) {
  Show((num > 0 ? "+" : "") + GlobalFunction::NumberExtension(num));
  SetIcon(std::move(sprite), size);
}

// The sign is chosen from the amount before rounding, and zero gets none.
void UpNumbAnimat_obj::SetNum(std::shared_ptr<engine::Sprite> sprite, float num, float size) {
  const float shown = MathExtension::ConvertTwoDecimal(num, 2);
  Show(CompositeFormat(num > 0 ? "+{0}" : "{0}", {shown}));
  SetIcon(std::move(sprite), size);
}

// The text is not examined, so the plus is added whatever it holds.
void UpNumbAnimat_obj::SetNum(std::shared_ptr<engine::Sprite> sprite, const std::string& num, float size) {
  Show("+" + num);
  SetIcon(std::move(sprite), size);
}

void UpNumbAnimat_obj::SetIcon(std::shared_ptr<engine::Sprite> sprite, float size) {
  engine::Image* icon = icon_img.get();
  if (!icon) return;
  icon->sprite = std::move(sprite);
  // The native size comes from the sprite, so the sprite has to be assigned first.
  icon->SetNativeSize();
  icon->transform()->setLocalScale({size, size, size});
}

}  // namespace Korvel
