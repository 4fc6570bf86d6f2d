#pragma once
// The transform of a UI control: a rectangle placed by anchors (fractions of
// the parent's rectangle), a pivot (fraction of its own), a size difference to
// the anchored span and a position of the pivot relative to the anchors. The
// local position stays the single truth: the anchored position is read from
// and written to it against the parent's rectangle.

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  std::string TypeName() const override { return "RectTransform"; }

  // The object's RectTransform, replacing a plain Transform (position,
  // rotation, scale, parent, children and sibling place are kept).
  static RectTransform* Ensure(GameObject* g);
  // A new object with a RectTransform.
  static GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Changing anchors or pivot keeps the anchored position, as a designer expects.
  void setAnchorMin(Vector2 v);
  void setAnchorMax(Vector2 v);
  void setPivot(Vector2 v);
  void setSizeDelta(Vector2 v) { SetShape(sizeDelta_, v); }

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 p);
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 p);
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;

 private:
  Vector2 AnchorReference() const;  // where the anchored position is measured from, in the parent's space
  Rect ParentRect() const;
  // Sets a field of the shape and keeps the anchored position.
  void ReshapeKeepingPosition(Vector2& field, Vector2 v);
  // A field of the rectangle written as it stands (same bits: nothing
  // changed); true when it changed.
  bool SetShape(Vector2& field, Vector2 value) {
    if (SameBits(field, value)) return false;
    field = value;
    RectsChanged();
    return true;
  }
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Rect rect_{};  // kept while rectStale_ is clear
};

}  // namespace engine
