#include "Probe.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace korvel::app {

namespace {

// The object a path from a root names, or the first of a name, active or not.
engine::GameObject* FindAny(const std::string& nameOrPath) {
  std::string path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
  const size_t slash = path.find('/');
  const bool isPath = slash != std::string::npos || nameOrPath.front() == '/';
  const std::string root = path.substr(0, slash);
  for (engine::GameObject* g : engine::Runtime::Get().AllObjects(true)) {
    if (!isPath) {
      if (g->name() == path) return g;
      continue;
    }
    if (g->transform()->parent() || g->name() != root) continue;
    if (slash == std::string::npos) return g;
    if (engine::Transform* t = g->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

std::string Vec(engine::Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

// Whether the camera draws the object's layer (and, inView, at a place in its view).
bool Shows(const engine::Camera& cam, const engine::GameObject& obj, bool inView) {
  if (!(cam.cullingMask & (1 << obj.layer()))) return false;
  if (!inView) return true;
  const engine::Vector3 v = cam.WorldToViewportPoint(obj.transform()->position());
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= cam.nearClipPlane && v.z <= cam.farClipPlane;
}

}  // namespace

engine::GameObject* FindNamed(const std::string& nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  if (engine::GameObject* active = engine::GameObject::Find(nameOrPath)) return active;
  return FindAny(nameOrPath);
}

std::string ShownTexts(const engine::GameObject* obj) {
  std::string out;
  if (obj && obj->activeInHierarchy())
    for (const engine::Text* t : obj->GetComponentsInChildren<engine::Text>())
      if (t->enabled()) out += (out.empty() ? "\"" : " \"") + t->text + "\"";
  return out.empty() ? "none shown" : out;
}

std::string ObjectState(const engine::GameObject* obj) {
  if (!obj) return "not found";
  std::string out = obj->activeInHierarchy() ? "active" : "inactive";
  out += " position=" + Vec(obj->transform()->position());
  const engine::Image* image = obj->GetComponent<engine::Image>();
  const auto* sprite = image ? image->activeSprite().get() : nullptr;
  out += " sprite=" + (sprite ? sprite->name() : std::string("none"));
  std::string children;
  for (const engine::Transform* c : obj->transform()->children())
    if (c->gameObject()->activeInHierarchy()) children += (children.empty() ? "" : ",") + c->gameObject()->name();
  out += " children=" + (children.empty() ? "none" : children);
  // A control's place on the screen, in pixels from the bottom left: what a
  // tap on it hits, whatever the canvas's own units.
  if (dynamic_cast<const engine::RectTransform*>(obj->transform()))
    if (auto at = ScreenPointOf(*obj)) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " screen=(%.2f, %.2f)", at->x, at->y);
      out += buf;
    }
  return out;
}

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& obj) {
  engine::Vector3 at = obj.transform()->position();
  // A control is tapped at the middle of its rectangle, whatever its pivot.
  if (const auto* rt = dynamic_cast<const engine::RectTransform*>(obj.transform())) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    at = (c[0] + c[2]) * 0.5f;
  }
  engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
  engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (root && root->renderMode != engine::RenderMode::WorldSpace)  // its camera, or none for an overlay
    return engine::RectTransformUtility::WorldToScreenPoint(root->eventCamera(), at);
  // A control in the world goes through its canvas's camera, as the touch
  // dispatch does; a scene object through the main camera when that shows
  // it, else the camera drawn last of those that do, else one that draws its
  // layer.
  if (root && root->eventCamera()) return engine::RectTransformUtility::WorldToScreenPoint(root->eventCamera(), at);
  std::vector<engine::Camera*> cams = engine::Camera::allCameras();
  std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
  if (engine::Camera* main = engine::Camera::main()) cams.insert(cams.begin(), main);
  for (const engine::Camera* cam : cams)
    if (Shows(*cam, obj, true)) return engine::RectTransformUtility::WorldToScreenPoint(cam, at);
  // Out of every view: a pick ray through the point off the screen still hits it.
  for (const engine::Camera* cam : cams)
    if (Shows(*cam, obj, false)) return engine::RectTransformUtility::WorldToScreenPoint(cam, at);
  return std::nullopt;
}

std::string SimTime(double seconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", seconds);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s + "s";
}

}  // namespace korvel::app
