#pragma once
// A scroll view: dragging moves its content inside the viewport (the
// scroll view's own rectangle when none is set), kept within the content's
// bounds unless the movement is unrestricted (an elastic view springs back
// at once when released).
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  ScrollRect() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ScrollRect"; }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  Event<Vector2> onValueChanged;

  // 0 to 1 on each axis: (0, 0) bottom-left, vertical 1 the top.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float v) { setNormalizedPosition({v, normalizedPosition().y}); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float v) { setNormalizedPosition({normalizedPosition().x, v}); }
  // No inertia: the content moves only while dragged, so it never glides.
  Vector2 velocity() const { return {}; }
  void StopMovement() {}

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  RectTransform* View() const;
  // The content's rectangle in the viewport's space.
  Rect ContentBounds() const;
  void Clamp();
  Vector2 dragStartContent_;
  Vector2 dragStartPointer_;
};

}  // namespace engine
