/*
 * Turns touches into press, move, drag and click calls on UI controls. Process runs at the start
 * of a frame and hands each touch to Dispatch with the Pointer kept for its finger, which carries
 * press and drag from the first contact to the release. Dispatch asks RaycastTop what lies under
 * the point and looks for handlers from there up the parents. Tap sends a press and a release
 * through the same Dispatch with a pointer of its own, so simulated taps follow the rules of real
 * fingers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeState.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

struct Pointer {
  PointerEventData data;
  Ref<GameObject> press, drag, raw;
};

struct EventState {
  std::map<int, Pointer> pointers;
  EventState() {
    Input::touchCount();  // the input applies its events first
    Runtime::Get().AddFrameBeginHook([] { Process(); });
  }
  static void Process();
};

// The first call makes the state, whose constructor adds the frame hook; code that only wants to
// look, as IsRunning does, must not call this.
EventState& S() { return Runtime::Get().Extension<EventState>(); }

// Climbs from t to the top. A group's own blocksRaycasts is tested before ignoreParentGroups, so
// that flag shuts out the groups above but not the group itself.
bool BlockedByGroup(Transform* t) {
  for (; t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (g && g->enabled()) {
      if (!g->blocksRaycasts) return true;
      if (g->ignoreParentGroups) return false;
    }
  }
  return false;
}

bool InsideMasks(Transform* t, Vector2 p, const Camera* cam) {
  for (Transform* a = t; a; a = a->parent()) {
    GameObject* g = a->gameObject();
    auto* m = g->GetComponent<Mask>();
    auto* m2 = g->GetComponent<RectMask2D>();
    bool clips = (m && m->enabled()) || (m2 && m2->enabled());
    if (clips && !RectTransformUtility::RectangleContainsScreenPoint(FastCast<RectTransform>(a), p, cam))
      return false;
  }
  return true;
}

// Numbers parents before children and earlier siblings before later ones: A with children B
// (holding C) and D gives A 0, B 1, C 2, D 3, so D lies on top.
void NumberTree(Transform* t, int& next, std::unordered_map<Transform*, int>& order) {
  order[t] = next++;
  for (Transform* c : t->children()) NumberTree(c, next, order);
}

struct Hit {
  GameObject* object;
  std::tuple<int, int, int> key;  // overlay, sorting order, draw order
};

void Dispatch(Pointer& p, TouchPhase phase, Vector2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  if (phase == TouchPhase::Began) {
    GameObject* hit = EventSystem::RaycastTop(pos);
    d.pressPosition = pos;
    d.pointerCurrentRaycast = hit;
    d.dragging = false;
    d.eligibleForClick = true;
    p.raw = hit;
    GameObject* owner = nullptr;
    // A down handler takes the press first; without one the nearest click handler is recorded, so
    // a control that handles only clicks can still be clicked on release.
    if (auto* h = detail::FindHandler<IPointerDownHandler>(hit, &owner)) {
      d.pointerPress = owner;
      p.press = owner;
      h->OnPointerDown(d);
    } else if (detail::FindHandler<IPointerClickHandler>(hit, &owner)) {
      d.pointerPress = owner;
      p.press = owner;
    } else {
      p.press = nullptr;
      d.pointerPress = nullptr;
    }
    GameObject* dragOwner = nullptr;
    // Looked up apart from the press, so a button inside a draggable list can hold the press while
    // the list waits for the drag.
    detail::FindHandler<IDragHandler>(hit, &dragOwner);
    p.drag = dragOwner;
    d.pointerDrag = dragOwner;
    return;
  }
  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    if (phase == TouchPhase::Moved) {
      d.pointerCurrentRaycast = EventSystem::RaycastTop(pos);
      if (auto* m = detail::FindHandler<IPointerMoveHandler>(d.pointerCurrentRaycast)) m->OnPointerMove(d);
    }
    GameObject* dragObj = p.drag.get();
    if (!dragObj) return;
    // Measured from the press point, not the last move: from (100, 100) to (106, 108) is exactly
    // 10 and starts the drag.
    if (!d.dragging && Vector2::Distance(pos, d.pressPosition) >= EventSystem::kDragThreshold) {
      d.dragging = true;
      if (p.press.get() && p.press.get() != dragObj) {
        // The drag takes over: the press is released without a click.
        if (auto* up = detail::FindHandler<IPointerUpHandler>(p.press.get())) up->OnPointerUp(d);
        p.press = nullptr;
        d.pointerPress = nullptr;
      }
      // This also stops the click when press and drag are the same object, which keeps its press
      // until the release.
      d.eligibleForClick = false;
      if (auto* b = detail::FindHandler<IBeginDragHandler>(dragObj)) b->OnBeginDrag(d);
    }
    if (d.dragging && phase == TouchPhase::Moved)
      if (auto* h = detail::FindHandler<IDragHandler>(p.drag.get())) h->OnDrag(d);
    return;
  }
  // Ended or cancelled.
  GameObject* hit = EventSystem::RaycastTop(pos);
  d.pointerCurrentRaycast = hit;
  if (GameObject* press = p.press.get()) {
    if (auto* up = detail::FindHandler<IPointerUpHandler>(press)) up->OnPointerUp(d);
    GameObject* clickOwner = nullptr;
    detail::FindHandler<IPointerClickHandler>(hit, &clickOwner);
    // A click needs an ending that was not a cancel, no drag begun, and the pressed object to be
    // the nearest click handler's owner under the finger. The press is read again because
    // OnPointerUp has run in between.
    if (phase == TouchPhase::Ended && d.eligibleForClick && clickOwner == press && p.press.get())
      if (auto* c = detail::FindHandler<IPointerClickHandler>(press)) c->OnPointerClick(d);
  }
  if (d.dragging && p.drag.get())
    if (auto* e = detail::FindHandler<IEndDragHandler>(p.drag.get())) e->OnEndDrag(d);
  d.dragging = false;
  p.press = p.drag = p.raw = nullptr;
  d.pointerPress = d.pointerDrag = nullptr;
}

void EventState::Process() {
  EventState& s = S();
  for (const Touch& t : Input::touches()) {
    Pointer& p = s.pointers[t.fingerId];
    p.data.pointerId = t.fingerId;
    if (t.phase == TouchPhase::Began) p.data.position = t.position;
    Dispatch(p, t.phase, t.position);
    // Dropped on release, so a later touch with the same finger id starts with a fresh Pointer.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) s.pointers.erase(t.fingerId);
  }
}

}  // namespace

namespace EventSystem {

void EnsureRunning() { S(); }

bool IsRunning() {
  // Asked every frame; the list of a world's extensions only grows until the
  // world is reset, so the same world and length give the same answer.
  static uint64_t seenGeneration = 0;
  static size_t seenLength = 0;
  static bool running = false;
  Runtime& rt = Runtime::Get();
  const auto& extensions = rt.state().extensions;
  if (seenGeneration == rt.generation() && seenLength == extensions.size()) return running;
  running = false;
  for (const auto& [key, ext] : extensions)
    if (key == typeid(EventState).name()) {
      running = true;
      break;
    }
  seenGeneration = rt.generation();
  seenLength = extensions.size();
  return running;
}

std::vector<GameObject*> RaycastAll(Vector2 point) {
  std::vector<Hit> hits;
  std::unordered_map<Transform*, int> order;
  std::unordered_map<Canvas*, bool> numbered;
  for (Graphic* g : FindObjectsOfType<Graphic>()) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    Canvas* canvas = g->canvas();
    RectTransform* rt = g->rectTransform();
    if (!canvas || !canvas->isActiveAndEnabled() || !rt) continue;
    Canvas* root = canvas->rootCanvas();
    const Camera* cam = root->eventCamera();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam)) continue;
    if (BlockedByGroup(rt) || !InsideMasks(rt, point, cam)) continue;
    Transform* top = root->transform()->root();
    // Numbering walks the whole tree, so it is done once per canvas and only after a graphic of it
    // is hit.
    if (!numbered[root]) {
      int next = 0;
      NumberTree(top, next, order);
      numbered[root] = true;
    }
    bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay || !cam;
    hits.push_back({g->gameObject(), {overlay ? 1 : 0, root->sortingOrder, order[rt]}});
  }
  // Tuples compare from left to right: an overlay's (1, -5, 3) goes before a camera canvas's (0,
  // 100, 40).
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
  std::vector<GameObject*> out;
  for (const Hit& h : hits)
    if (std::find(out.begin(), out.end(), h.object) == out.end()) out.push_back(h.object);
  return out;
}

GameObject* RaycastTop(Vector2 point) {
  auto all = RaycastAll(point);
  return all.empty() ? nullptr : all.front();
}

bool IsPointerOverGameObject(int pointerId) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == pointerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return RaycastTop(t.position) != nullptr;
  return false;
}

bool IsPointerOverGameObject() {
  for (const Touch& t : Input::touches())
    if (IsPointerOverGameObject(t.fingerId)) return true;
  return false;
}

Vector2 ScreenCenterOf(GameObject* control) {
  auto* rt = control ? FastCast<RectTransform>(control->transform()) : nullptr;
  if (!rt) return {};
  Canvas* canvas = control->GetComponentInParent<Canvas>();
  const Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  Rect r = rt->rect();
  // The rectangle is relative to the pivot: a width of 100 gives x 0 and centre 50 with the pivot
  // at the left edge, x -50 and centre 0 with it in the middle.
  Vector3 world = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  return RectTransformUtility::WorldToScreenPoint(cam, world);
}

GameObject* Tap(Vector2 point) {
  Pointer p;
  p.data.pointerId = -100;  // apart from the real fingers
  p.data.position = point;
  GameObject* clicked = nullptr;
  Dispatch(p, TouchPhase::Began, point);
  GameObject* press = p.press.get();
  // Worked out before the release, because the click handler may change what lies under the point
  // and Dispatch clears the press.
  GameObject* hit = RaycastTop(point);
  GameObject* owner = nullptr;
  detail::FindHandler<IPointerClickHandler>(hit, &owner);
  Dispatch(p, TouchPhase::Ended, point);
  if (press && owner == press) clicked = press;
  return clicked;
}

bool Click(GameObject* control) {
  if (!Alive(control) || !control->activeInHierarchy()) return false;
  if (!detail::FindHandler<IPointerClickHandler>(control)) return false;
  auto* selectable = control->GetComponent<Selectable>();
  // Read before the tap, since the click may itself disable the control. A control that is not
  // interactable can still take the tap, but the result is false.
  bool reacts = !selectable || selectable->IsInteractable();
  return Tap(ScreenCenterOf(control)) == control && reacts;
}

}  // namespace EventSystem

}  // namespace engine
