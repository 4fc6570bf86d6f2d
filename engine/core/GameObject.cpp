/*
 * Creates, activates, finds and destroys objects, and runs the component hooks that go with each
 * change. Hooks are free to destroy or rearrange the very things being walked, so the code sets
 * its flags before calling them, walks snapshots of Ref handles, and checks again afterwards.
 * Objects live in one list in the RuntimeState, where each keeps its slot number. Changes to a
 * subtree also raise stamps up the parent chain, which caches compare to know when to search
 * again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/RuntimeState.h"
#include "engine/time/Timer.h"
#include "engine/util/ListPool.h"
#include "engine/util/Log.h"

namespace engine {

using detail::Access;

namespace detail {

// Applies the active state of a subtree after SetActive or a reparent: the
// components that become active get Awake/OnEnable, those that stop get OnDisable.
void RefreshActive(GameObject* g, bool parentActive) {
  if (Access::destroyed(g)) return;
  bool now = parentActive && g->activeSelf();
  bool& cached = Access::activeInHierarchy(g);
  // If this object's state does not change, nothing below it can either, as children take their
  // state from here. The walk stops.
  if (now == cached) return;
  cached = now;
  Ref<GameObject> self(g);
  // Recursive, one snapshot of each kind per level: the pools lend as many.
  static ListPool<Ref<Component>> compLists;
  static ListPool<Ref<GameObject>> kidLists;
  ListPool<Ref<Component>>::Lent lentComps(compLists);
  // A snapshot, because Awake or OnEnable may add or remove components and so move the vector's
  // storage. The Refs read null for those destroyed meanwhile.
  std::vector<Ref<Component>>& comps = lentComps.list;
  for (auto& c : Access::components(g)) comps.emplace_back(c.get());
  if (now) {
    // The active state is read again for each component: an earlier one's hook may have switched
    // the object off, and the rest should then stay asleep.
    for (auto& r : comps)
      if (Component* c = r.get(); c && g->activeInHierarchy()) detail::ActivateComponent(c);
  } else {
    for (auto& r : comps)
      if (Component* c = r.get()) detail::DeactivateComponent(c);
  }
  // A hook may have destroyed the object itself; g must not be touched past this point in that
  // case.
  if (!self) return;
  ListPool<Ref<GameObject>>::Lent lentKids(kidLists);
  std::vector<Ref<GameObject>>& kids = lentKids.list;
  for (Transform* t : g->transform()->children()) kids.emplace_back(t->gameObject());
  for (auto& k : kids)
    if (GameObject* child = k.get()) {
      // Children that a hook moved elsewhere are skipped. The state is read afresh instead of
      // using now, which a hook may have made out of date.
      if (Access::transform(child)->parent() == g->transform()) RefreshActive(child, g->activeInHierarchy());
    }
}

}  // namespace detail

namespace {

// One counter serves all objects and only rises, so no two changes share a stamp. The first value
// handed out is 1, which leaves 0 for a cache that has not looked yet.
uint64_t g_subtreeClock = 0;

void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* t : g->transform()->children()) CollectSubtree(t->gameObject(), out);
}

}  // namespace

namespace detail {

// Marks the object and each ancestor with the same new stamp. For Town/House/Door, a change on
// Door restamps all three, while another child of Town keeps its stamp and its cached lookups.
void NoteSubtreeChanged(GameObject* g) {
  const uint64_t stamp = ++g_subtreeClock;
  for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
    if (GameObject* o = t->gameObject()) Access::subtreeStamp(o) = stamp;
}

void RegisterObject(GameObject* g) {
  RuntimeState& s = State();
  Access::slot(g) = s.objects.size();
  s.objects.push_back(g);
}

void QueueStart(Component* c) {
  auto& b = Access::bk(c);
  // Start runs once in a component's life, so enabling it again queues nothing. Components that
  // opted out of frame calls are not queued at all.
  if (b.started || b.startQueued || !b.frameCalls) return;
  b.startQueued = true;
  State().startQueue.push_back(c);
}

// Brings a component up to its current state: Awake if it has not run, even on a disabled
// component, then OnEnable only if it is enabled and its object active. Calling it again when
// nothing has changed does nothing.
void ActivateComponent(Component* c) {
  auto& b = Access::bk(c);
  if (b.destroyed) return;
  Ref<Component> self(c);
  if (!b.awoken) {
    b.awoken = true;
    SafeCall(c, "Awake", [c] { c->Awake(); });
    // self is tested first because b refers into the component, which Awake may have freed.
    if (!self || b.destroyed) return;
  }
  GameObject* g = Access::owner(c);
  // Tested after Awake, which may have disabled the component, deactivated the object, or already
  // caused OnEnable through a nested call.
  if (c->enabled() && !b.enableCalled && g->activeInHierarchy()) {
    b.enableCalled = true;
    NoteRunning(c);
    SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    if (!self || b.destroyed) return;
    // OnEnable may have disabled the component again, in which case no Start is queued.
    if (b.enableCalled) QueueStart(c);
  }
}

void DeactivateComponent(Component* c) {
  auto& b = Access::bk(c);
  // Comes before the enableCalled test because a disabled component can still own running
  // routines.
  StopRoutinesOf(c);
  if (!b.enableCalled) return;
  b.enableCalled = false;
  NoteRunning(c);
  SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
}

void DestroyComponentNow(Component* c) {
  auto& b = Access::bk(c);
  if (b.destroyed) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroying the Transform of an object is not permitted; destroy the object instead");
    return;
  }
  // Set before the hooks, so that a Destroy of the same component from its own OnDisable or
  // OnDestroy returns at once.
  b.destroyed = true;
  NoteSubtreeChanged(Access::owner(c));
  Ref<Component> self(c);
  StopRoutinesOf(c);
  if (b.enableCalled) {
    b.enableCalled = false;
    NoteRunning(c);
    SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
  }
  if (b.awoken) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
  RuntimeState& s = State();
  DropFromFrameList(c);
  // Entries are nulled rather than erased, which leaves the other entries at their positions.
  if (b.startQueued)
    for (auto& q : s.startQueue)
      if (q == c) q = nullptr;
  GameObject* g = Access::owner(c);
  auto& comps = Access::components(g);
  // Looked up only now, since the hooks may have changed the vector and made an earlier iterator
  // invalid.
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);  // frees the component; its handles now read as gone
  // The second stamp is needed: a cache filled during the hooks was filled while the component was
  // still in the list.
  NoteSubtreeChanged(g);
}

// Tears down a whole subtree in passes: mark all as destroyed, run each OnDisable, run each
// OnDestroy, unlink, then free. With a parent P and child C the hooks run as OnDisable on P, C and
// then OnDestroy on P, C, so no OnDestroy comes before a sibling's or child's OnDisable.
void DestroyObjectNow(GameObject* g) {
  if (Access::destroyed(g)) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(g, subtree);
  // Marked up front, so hooks that destroy another member of the subtree, or switch it on or off,
  // do not start a second teardown or activation.
  for (GameObject* o : subtree) Access::destroyed(o) = true;
  // OnDisable for everything that was running, then OnDestroy.
  std::vector<Ref<Component>> comps;
  for (GameObject* o : subtree)
    for (auto& c : Access::components(o)) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.get()) {
      StopRoutinesOf(c);
      auto& b = Access::bk(c);
      if (b.enableCalled) {
        b.enableCalled = false;
        NoteRunning(c);
        SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  for (auto& r : comps)
    if (Component* c = r.get()) {
      auto& b = Access::bk(c);
      if (!b.destroyed) {
        b.destroyed = true;
        NoteSubtreeChanged(Access::owner(c));
        if (b.awoken) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
      }
    }
  // Children made by the callbacks above go too.
  subtree.clear();
  CollectSubtree(g, subtree);
  for (GameObject* o : subtree) Access::destroyed(o) = true;

  RuntimeState& s = State();
  Transform* t = g->transform();
  // Only the top object has a parent that survives, so only this link has to be cut from a living
  // list.
  if (Transform* p = t->parent()) {
    auto& siblings = Access::children(p);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    Access::parent(t) = nullptr;
    NoteSubtreeChanged(p->gameObject());
  }
  for (GameObject* o : subtree) {
    for (auto& c : Access::components(o)) {
      auto& b = Access::bk(c.get());
      DropFromFrameList(c.get());
      if (b.startQueued)
        for (auto& q : s.startQueue)
          if (q == c.get()) q = nullptr;
    }
    // The slot is emptied, not erased: erasing would shift later objects away from their stored
    // slot numbers.
    s.objects[Access::slot(o)] = nullptr;
    s.objectsDirty = true;
  }
  // Free children before parents; the transforms' links die with them.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    // The subtree was collected parent first, so walking it backwards frees each child before its
    // parent: P, A, B goes as B, A, P.
    Access::children(Access::transform(*it)).clear();
    Access::parent(Access::transform(*it)) = nullptr;
    delete *it;
  }
}

}  // namespace detail

GameObject::GameObject(std::string name) : name_(std::move(name)), subtreeStamp_(++g_subtreeClock) {}

GameObject::~GameObject() {
  MarkDead();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  RuntimeState& s = detail::State();
  GameObject* g = Access::NewObject(std::move(name));
  // While a scene is being built its objects belong to it, even though another scene may still be
  // the active one.
  g->scene_ = s.buildingScene ? s.buildingScene : s.activeScene;
  detail::RegisterObject(g);
  auto t = std::make_unique<Transform>();
  Transform* traw = t.get();
  g->transform_ = traw;
  Access::owner(traw) = g;
  // The Transform does not go through Attach, so it joins no frame list, and this flag keeps a
  // later activation from calling its Awake.
  Access::bk(traw).awoken = true;
  g->components_.push_back(std::move(t));
  if (parent) traw->SetParent(parent, false);
  return g;
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
  Component* c = comp.get();
  Access::owner(c) = this;
  components_.push_back(std::move(comp));
  detail::NoteSubtreeChanged(this);
  auto& b = Access::bk(c);
  if (b.frameCalls) detail::AddToFrameList(c);
  // Last on purpose: Awake can already find the component through its object, and may destroy it,
  // so c is not used afterwards.
  if (activeInHierarchy_ && !destroyed_) detail::ActivateComponent(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  // A root counts as having an active parent. Below an inactive parent only activeSelf_ changes,
  // and RefreshActive finds nothing to do.
  bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
  Ref<GameObject> self(this);
  detail::RefreshActive(this, parentActive);
  // After the callbacks: what they saw of the subtree was not its final state.
  if (self) detail::NoteSubtreeChanged(this);
}

// "Door" matches an active object at any depth; "Town/Door" starts from a root named Town and
// searches below it; "/Town" matches roots only.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  RuntimeState& s = detail::State();
  if (nameOrPath.empty()) return nullptr;
  std::string_view path = nameOrPath;
  bool fromRoot = false;
  if (path.front() == '/') {
    path.remove_prefix(1);
    fromRoot = true;
  }
  size_t slash = path.find('/');
  if (slash == std::string_view::npos && !fromRoot) {
    for (GameObject* g : s.objects)
      if (g && !g->destroyed_ && g->activeInHierarchy_ && g->name_ == path) return g;
    return nullptr;
  }
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* g : s.objects) {
    if (!g || g->destroyed_ || g->transform_->parent() || g->name_ != rootName) continue;
    Transform* t = rest.empty() ? g->transform_ : g->transform_->Find(rest);
    // A root with the right name but no active match below does not end the search, as several
    // roots may share a name.
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* g : detail::State().objects)
    if (g && !g->destroyed_ && g->activeInHierarchy_ && g->tag_ == tag) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : detail::State().objects)
    if (g && !g->destroyed_ && g->activeInHierarchy_ && g->tag_ == tag) out.push_back(g);
  return out;
}

void Destroy(GameObject* obj, float delaySeconds) {
  if (!Alive(obj) || Access::destroyed(obj)) return;
  if (delaySeconds > 0) {
    Ref<GameObject> ref(obj);
    // The timer holds a Ref, not the pointer, so an object that dies before the delay is over is
    // simply passed by.
    Timer::After(delaySeconds, [ref] {
      if (GameObject* g = ref.get()) Destroy(g);
    });
    return;
  }
  RuntimeState& s = detail::State();
  // Within a frame the object is only queued, so code still using it in that frame keeps a valid
  // pointer. Outside one there is nothing to wait for.
  if (!s.inFrame) {
    detail::DestroyObjectNow(obj);
    return;
  }
  if (Access::destroyQueued(obj)) return;
  Access::destroyQueued(obj) = true;
  s.destroyQueue.emplace_back(obj);
}

void Destroy(Component* comp, float delaySeconds) {
  if (!Alive(comp) || Access::bk(comp).destroyed) return;
  if (delaySeconds > 0) {
    Ref<Component> ref(comp);
    Timer::After(delaySeconds, [ref] {
      if (Component* c = ref.get()) Destroy(c);
    });
    return;
  }
  RuntimeState& s = detail::State();
  if (!s.inFrame) {
    detail::DestroyComponentNow(comp);
    return;
  }
  s.componentDestroyQueue.emplace_back(comp);
}

void DestroyImmediate(GameObject* obj) {
  // Skips the queue even in the middle of a frame: plain pointers into the subtree are dangling
  // once this returns.
  if (Alive(obj)) detail::DestroyObjectNow(obj);
}

void DestroyImmediate(Component* comp) {
  if (Alive(comp)) detail::DestroyComponentNow(comp);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!Alive(obj)) return;
  if (obj->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + obj->name());
    return;
  }
  Scene* ddol = detail::State().ddolScene;
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  // Each object stores its own scene, so moving the root alone would leave its children in the old
  // one.
  for (GameObject* o : subtree) Access::scene(o) = ddol;
}

}  // namespace engine
