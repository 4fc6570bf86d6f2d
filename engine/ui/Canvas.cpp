/*
 * Fits a root canvas to the screen and turns screen points into points on a control's rectangle.
 * Refresh runs on enabling and again each late frame: it gets a scale from the screen and the
 * reference resolution, sizes the rectangle, then places it in front of its camera or over the
 * screen's pixels. The conversions take the camera that eventCamera gives, where null means that
 * world units are pixels. The root answer and the scale are cached and worked out again only when
 * their inputs change.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/AnchorLayout.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  Transform* p = transform()->parent();
  if (!p) return true;
  // Asked every frame: the answer holds while the hierarchy's top object and
  // its subtree stamp stay (a canvas above added or removed, or a parent
  // changed anywhere above, moves that stamp).
  Transform* top = p;
  while (Transform* up = top->parent()) top = up;
  const GameObject* root = top->gameObject();
  if (root != rootSeen_ || root->subtreeStamp() != rootStamp_) {
    // The search starts at the parent, so this canvas is not found as its own ancestor.
    isRoot_ = !p->gameObject()->GetComponentInParent<Canvas>();
    rootSeen_ = root;
    rootStamp_ = root->subtreeStamp();
  }
  return isRoot_;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  // A canvas that is not a root has another above it, so neither the parent nor the lookup is null
  // here.
  while (!c->isRootCanvas() && !c->overrideSorting)
    c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
  return c;
}

Camera* Canvas::eventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = worldCamera.get()) return c;
  return renderMode == RenderMode::ScreenSpaceCamera ? nullptr : Camera::main();
}

void Canvas::OnEnable() {
  EventSystem::EnsureRunning();
  Refresh();
}

void Canvas::Refresh() {
  // The mode first: most canvases are in the world, and the root question walks the parents.
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = RectTransform::Ensure(gameObject());
  float w = float(Screen::width()), h = float(Screen::height());
  // The scale of the last frame's screen and settings, if they are the same.
  const ScaleInputs in{{w, h}, referenceResolution, matchWidthOrHeight};
  if (!in.Same(scaledFor_)) {
    float scale = 1;
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
      // Blending the logarithms weighs doubling and halving alike. A 1600x900 screen on an 800x900
      // reference gives 1 and 0; a match of 0.5 then gives 2^0.5, about 1.41, and a match of 0
      // gives 2.
      float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
      scale = std::pow(2.0f, Mathf::LerpUnclamped(lw, lh, matchWidthOrHeight));
    }
    scaledFor_ = in;
    scaleForInputs_ = scale;
  }
  const float scale = scaleForInputs_;
  scaleFactor_ = scale;
  const Vector2 size{w / scale, h / scale};
  auto place = [&] {
    // With both anchors on one point the size delta is the size itself, whatever the parent.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(size);
  };
  // A new screen shape re-places the controls by their anchors.
  const Rect was = rt->rect();
  if (was.width != size.x || was.height != size.y)
    AnchorLayout::ChangeKeepingAnchors(rt, place);
  else
    place();
  Camera* cam = worldCamera.get();
  if (renderMode == RenderMode::ScreenSpaceCamera && cam) {
    Transform* ct = cam->transform();
    float worldHeight = cam->orthographic ? 2 * cam->orthographicSize
                                          : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: an orthographic size of 5 shows 10 units of height, so with 450
    // canvas units s is 10 / 450, about 0.022.
    float s = worldHeight / (h / scale);
    rt->setPosition(ct->position() + ct->forward() * planeDistance);
    rt->setRotation(ct->rotation());
    rt->setLocalScale({s, s, s});
  } else {
    // The centred pivot at half the screen puts the lower left corner at the world origin, and
    // size times scale gives back the screen's pixels.
    rt->setPosition({w / 2, h / 2, 0});
    rt->setRotation(Quaternion::identity());
    rt->setLocalScale({scale, scale, scale});
  }
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                        Vector3* worldPoint) {
  if (!rect) return false;
  if (!cam) {
    *worldPoint = {screenPoint.x, screenPoint.y, rect->position().z};
    return true;
  }
  Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  Vector3 n = rect->forward();
  float denom = Vector3::Dot(n, ray.direction);
  // A ray along the plane has no single crossing point, and the division below would blow up.
  if (std::fabs(denom) < 1e-8f) return false;
  float t = Vector3::Dot(rect->position() - ray.origin, n) / denom;
  if (t < 0) return false;
  *worldPoint = ray.GetPoint(t);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                        Vector2* localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, &world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  *localPoint = {local.x, local.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, &local) && rect->rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return {world.x, world.y};
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace RectTransformUtility

}  // namespace engine
