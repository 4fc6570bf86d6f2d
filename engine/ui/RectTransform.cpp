/*
 * Turns anchors, pivot and size delta into a rectangle and keeps them in step with the local
 * position. Sizes flow down from the parent's rectangle and are cached until marked stale. The
 * anchored position is not stored: it is the local position minus AnchorReference, so setters that
 * move the reference must read it before the change and write the local position afterwards.
 * Ensure swaps an object's plain transform for this kind in place.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

#include "engine/core/RuntimeState.h"

namespace engine {

using detail::Access;

RectTransform* RectTransform::Ensure(GameObject* g) {
  if (!Alive(g)) return nullptr;
  Transform* old = g->transform();
  if (auto* rt = dynamic_cast<RectTransform*>(old)) return rt;
  auto made = std::make_unique<RectTransform>();
  RectTransform* rt = made.get();
  rt->setLocalPosition(old->localPosition());
  rt->setLocalRotation(old->localRotation());
  rt->setLocalScale(old->localScale());
  Transform* parent = old->parent();
  Access::parent(rt) = parent;
  if (parent) {
    // Replaced in its slot rather than removed and added, which keeps the sibling order.
    auto& siblings = Access::children(parent);
    std::replace(siblings.begin(), siblings.end(), old, static_cast<Transform*>(rt));
  }
  Access::children(rt) = std::move(Access::children(old));
  Access::children(old).clear();
  // The children must point at the new transform before the old one is freed below.
  for (Transform* c : Access::children(rt)) Access::parent(c) = rt;
  rt->MarkSubtreeMoved();
  // Rectangles below may have been worked out against a plain Transform, which counts as an empty
  // parent rectangle.
  rt->MarkRectsStale();
  Access::parent(old) = nullptr;
  Access::owner(rt) = g;
  Access::bk(rt).awoken = true;
  // The object is switched over before its component slot is overwritten, since that destroys the
  // old transform.
  Access::transform(g) = rt;
  auto& comps = Access::components(g);
  for (auto& c : comps)
    if (c.get() == old) c = std::move(made);  // frees the old transform; its handles read as gone
  detail::NoteSubtreeChanged(g);
  return rt;
}

GameObject* RectTransform::CreateObject(std::string name, Transform* parent) {
  GameObject* g = GameObject::Create(std::move(name), parent);
  Ensure(g);
  return g;
}

Rect RectTransform::ParentRect() const {
  // Under a plain Transform or no parent the rectangle is empty, so anchors add nothing and the
  // size delta is the size.
  if (auto* p = FastCast<const RectTransform>(parent())) return p->rect();
  return {};
}

// Kept until this rectangle or one it depends on changes: a layout asks for
// the same rectangles many times a frame, each of them walking its parents.
Rect RectTransform::rect() const {
  if (!rectStale_) return rect_;
  Rect pr = ParentRect();
  // The size is the anchored span plus the delta: a parent 400 wide, anchors at 0 and 1 and a
  // delta of -20 give 380. With a centred pivot, x then runs from -190 to 190.
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  rect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
  rectStale_ = false;
  return rect_;
}

Vector2 RectTransform::AnchorReference() const {
  // The pivot's place when the anchored position is zero: the pivot's
  // fraction of the span between the anchors.
  Rect pr = ParentRect();
  // Anchors become points in the parent's space: for a parent 400 wide starting at -200, anchors 0
  // and 1 give -200 and 200, and a pivot of 0.25 puts the reference at -100.
  float ax = pr.x + pr.width * anchorMin_.x, bx = pr.x + pr.width * anchorMax_.x;
  float ay = pr.y + pr.height * anchorMin_.y, by = pr.y + pr.height * anchorMax_.y;
  return {ax + (bx - ax) * pivot_.x, ay + (by - ay) * pivot_.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 ref = AnchorReference();
  Vector3 lp = localPosition();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::setAnchoredPosition(Vector2 p) {
  Vector2 ref = AnchorReference();
  Vector3 lp = localPosition();
  setLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 p) {
  // Sets x and y first, then reads the local position back so that writing z keeps them.
  setAnchoredPosition({p.x, p.y});
  Vector3 lp = localPosition();
  setLocalPosition({lp.x, lp.y, p.z});
}

void RectTransform::ReshapeKeepingPosition(Vector2& field, Vector2 v) {
  // anchoredPosition, the change, then setAnchoredPosition of what it was;
  // a layout sets the same values every frame, and then the reference point
  // it would ask for again is the one it has.
  const Vector2 was = AnchorReference();
  const Vector3 lp = localPosition();
  const Vector2 a{lp.x - was.x, lp.y - was.y};
  // SetShape runs before the second AnchorReference, which therefore sees the new value; field is
  // one of the members it reads.
  const Vector2 ref = SetShape(field, v) ? AnchorReference() : was;
  setLocalPosition({ref.x + a.x, ref.y + a.y, lp.z});
}

void RectTransform::setAnchorMin(Vector2 v) { ReshapeKeepingPosition(anchorMin_, v); }

void RectTransform::setAnchorMax(Vector2 v) { ReshapeKeepingPosition(anchorMax_, v); }

// Since the anchored position stays, the rectangle itself shifts: with a size delta of 100, moving
// the pivot from 0.5 to 0 shifts it 50 to the right.
void RectTransform::setPivot(Vector2 v) { ReshapeKeepingPosition(pivot_, v); }

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  // The distance from the lower anchor to the lower-left corner. The anchored span cancels out, so
  // the parent's rectangle plays no further part.
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
  // The opposite corner is read before the size changes, so that it stays put. With it at 100 and
  // v at 20, the delta becomes 80 and a centred pivot lands at 60.
  Vector2 max = offsetMax();
  SetShape(sizeDelta_, max - v);
  setAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::setOffsetMax(Vector2 v) {
  Vector2 min = offsetMin();
  SetShape(sizeDelta_, v - min);
  setAnchoredPosition({min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  Vector2 a = anchoredPosition();
  Vector2 delta = sizeDelta_;
  // The reverse of the sum in rect(): for a size of 300 in a parent 400 wide with anchors at 0.25
  // and 0.75, the delta is 300 - 200 = 100. The other axis keeps its delta.
  if (axis == Axis::Horizontal)
    delta.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  SetShape(sizeDelta_, delta);
  setAnchoredPosition(a);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = TransformPoint({r.x, r.y, 0});
  corners[1] = TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
