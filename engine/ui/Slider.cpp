/*
 * Keeps a number between two limits and shows it by moving the anchors of the fill and handle.
 * Code, limit changes and pointer input all end in Set, which clamps, rounds, redraws and then
 * notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Slider::setMinValue(float v) {
  min_ = v;
  // Setting the old value again fits it to the new limit; listeners hear of it only if it changes.
  Set(value_, true);
}
void Slider::setMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::setWholeNumbers(bool w) {
  whole_ = w;
  Set(value_, true);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : Mathf::InverseLerp(min_, max_, value_); }
void Slider::setNormalizedValue(float n) { setValue(Mathf::Lerp(min_, max_, n)); }

void Slider::Set(float v, bool notify) {
  // The limits may be given in reverse, such as min 10 and max 0.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  if (v == value_) {
    // The limits may have moved under an unchanged value, so the visuals still need a refresh.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->setAnchorMin({0, fill->anchorMin().y});
    fill->setAnchorMax({n, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->setAnchorMin({n, handle->anchorMin().y});
    handle->setAnchorMax({n, handle->anchorMax().y});
  }
}

void Slider::FromPointer(PointerEventData& e) {
  if (!IsInteractable()) return;
  auto* rt = FastCast<RectTransform>(transform());
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  Vector2 local;
  if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 rt, e.position, canvas ? canvas->rootCanvas()->eventCamera() : nullptr, &local))
    return;
  Rect r = rt->rect();
  if (r.width <= 0) return;
  // With r.x at -50 and a width of 200, a press at local x 0 gives 0.25.
  setNormalizedValue((local.x - r.x) / r.width);
}

}  // namespace engine
