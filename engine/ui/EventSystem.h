#pragma once
// Touches on UI controls. Each frame the injected touches are raycast into
// the canvases: the topmost control that catches touches (a graphic with
// raycastTarget, not under a canvas group that lets touches through, inside
// every mask above it) gets the press; the handlers are found from it up its
// parents. A release over the same click handler clicks it, unless a drag
// began in between. Overlay canvases lie above camera canvases; within those,
// a higher sorting order, then a later place in the hierarchy, is on top.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  GameObject* pointerCurrentRaycast = nullptr;  // topmost control under the pointer
  GameObject* pointerPress = nullptr;           // the object whose handler took the press
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  Camera* pressEventCamera = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Moves of a finger that is down, sent to the control under it.
class IPointerMoveHandler {
 public:
  virtual ~IPointerMoveHandler() = default;
  virtual void OnPointerMove(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

namespace EventSystem {
inline constexpr float kDragThreshold = 10;  // pixels

// Controls under a screen point, topmost first.
std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
GameObject* RaycastTop(Vector2 screenPoint);
// Whether a finger that is down now lies over a control (any finger, or that one).
bool IsPointerOverGameObject();
bool IsPointerOverGameObject(int pointerId);
// Where a control's centre is on the screen.
Vector2 ScreenCenterOf(GameObject* control);

// A tap at a screen point, handled at once: press, release, click. Returns
// the object whose click handler ran, or null.
GameObject* Tap(Vector2 screenPoint);
// A tap on the centre of a control. True only when the control's own click
// handler ran; an inactive control, or one covered by another control that
// catches touches, does not react (the covering control gets the tap).
bool Click(GameObject* control);

// Starts reading the injected touches each frame (a canvas does this when it
// is first enabled).
void EnsureRunning();
// Whether it reads touches in this world (without starting it).
bool IsRunning();
}  // namespace EventSystem

namespace detail {
// The first component on g or above it that implements H and is active and enabled.
template <class H>
H* FindHandler(GameObject* g, GameObject** owner = nullptr) {
  for (; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
    for (auto& c : g->components())
      if (auto* h = FastCast<H>(c.get()); h && c->IsAlive() && c->isActiveAndEnabled()) {
        if (owner) *owner = g;
        return h;
      }
  return nullptr;
}
}  // namespace detail

}  // namespace engine
