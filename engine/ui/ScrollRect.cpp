/*
 * Moves the content by changing its anchored position and reports the result as a 0 to 1 position.
 * Comparisons with the view are made in the view's own space, through ContentBounds. A drag
 * records its starting state, each move is worked out from that start, and Clamp pulls the content
 * back during the drag or on release, depending on the movement type. Listeners are told after the
 * content has moved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return FastCast<RectTransform>(transform());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector3 a = v->InverseTransformPoint(corners[0]), b = v->InverseTransformPoint(corners[2]);
  // Taking the minimum and absolute difference keeps the size positive when a negative scale swaps
  // the corners.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* v = View();
  if (!v || !content.get()) return {};
  Rect view = v->rect(), cb = ContentBounds();
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    float room = contentSize - viewSize;
    // With nothing to scroll there is no fraction to give, so the result only tells whether the
    // content starts beyond the view's lower edge.
    if (room <= 0) return contentMin > viewMin ? 1.0f : 0.0f;
    // The share of the spare length hidden below the view: a view from 0 to 100 over content from
    // -50 to 250 gives 50 / 200 = 0.25.
    return std::clamp((viewMin - contentMin) / room, 0.0f, 1.0f);
  };
  return {axis(view.x, view.width, cb.x, cb.width), axis(view.y, view.height, cb.y, cb.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
  RectTransform* v = View();
  RectTransform* c = content.get();
  if (!v || !c) return;
  Rect view = v->rect(), cb = ContentBounds();
  Vector2 shift;
  float roomX = cb.width - view.width, roomY = cb.height - view.height;
  // Solves the same fraction for the content's start and moves by the difference. An axis without
  // spare length stays where it is.
  if (roomX > 0) shift.x = (view.x - std::clamp(p.x, 0.0f, 1.0f) * roomX) - cb.x;
  if (roomY > 0) shift.y = (view.y - std::clamp(p.y, 0.0f, 1.0f) * roomY) - cb.y;
  c->setAnchoredPosition(c->anchoredPosition() + shift);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (RectTransform* c = content.get()) dragStartContent_ = c->anchoredPosition();
  dragStartPointer_ = e.position;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
  // Pointer distance is divided by the canvas scale: 30 at scale 2 moves the content 15. It is
  // measured from the start of the drag, so clamped moves do not add up to an error.
  Vector2 d = (e.position - dragStartPointer_) / (scale > 0 ? scale : 1);
  Vector2 next = dragStartContent_ + Vector2{horizontal ? d.x : 0, vertical ? d.y : 0};
  c->setAnchoredPosition(next);
  // An elastic view may be pulled past its bounds here, as OnEndDrag brings it back.
  if (movementType == MovementType::Clamped) Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  if (movementType != MovementType::Unrestricted) Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return;
  Rect view = v->rect(), cb = ContentBounds();
  // Content smaller than the view sits at its left or top edge.
  auto fix = [](float viewMin, float viewSize, float contentMin, float contentSize, bool alignHigh) {
    // Content 60 high at 10 in a view 100 high moves up 30, so the tops meet.
    if (contentSize <= viewSize) return alignHigh ? viewMin + viewSize - (contentMin + contentSize) : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    // A gap at the far end: content from -250 to 50 in a view from 0 to 100 moves by 50.
    if (contentMin + contentSize < viewMin + viewSize) return viewMin + viewSize - (contentMin + contentSize);
    return 0.0f;
  };
  // An axis with scrolling switched off is not corrected either.
  Vector2 shift{horizontal ? fix(view.x, view.width, cb.x, cb.width, false) : 0,
                vertical ? fix(view.y, view.height, cb.y, cb.height, true) : 0};
  c->setAnchoredPosition(c->anchoredPosition() + shift);
}

}  // namespace engine
