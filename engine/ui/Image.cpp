/*
 * Resizes an image's rectangle to its sprite while holding its anchored position.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  Rect r = sprite->rect();
  Vector2 anchored = rt->anchoredPosition();
  // With both anchors at one point, the size delta is the whole size.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({r.width, r.height});
  rt->setAnchoredPosition(anchored);
}

}  // namespace engine
