#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/FrameRest.h"
#include "engine/core/RuntimeState.h"
#include "engine/util/ListPool.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Whether the component at a slot with these bits is due in phase k.
constexpr bool DueIn(uint8_t bits, size_t k) {
  return (bits & (1u << k)) && (bits & (detail::kRunning | detail::kResting)) == detail::kRunning;
}

// The phases' due bits of a slot, after its own bits changed.
void SetDue(RuntimeState& s, size_t slot, uint8_t bits) {
  const size_t word = slot / 64;
  const uint64_t bit = uint64_t{1} << (slot % 64);
  for (size_t k = 0; k < std::size(s.due); ++k) {
    auto& words = s.due[k];
    if (words.size() <= word) words.resize(word + 1, 0);
    words[word] = DueIn(bits, k) ? words[word] | bit : words[word] & ~bit;
  }
}

void CompactLists(RuntimeState& s) {
  if (s.objectsDirty) {
    size_t w = 0;
    for (size_t r = 0; r < s.objects.size(); ++r) {
      if (GameObject* g = s.objects[r]) {
        detail::Access::slot(g) = w;
        s.objects[w++] = g;
      }
    }
    s.objects.resize(w);
    s.objectsDirty = false;
  }
  if (s.frameListDirty) {
    size_t w = 0;
    for (size_t r = 0; r < s.frameList.size(); ++r) {
      if (Component* c = s.frameList[r]) {
        detail::Access::bk(c).slot = w;
        s.framePhases[w] = s.framePhases[r];
        s.frameList[w++] = c;
      }
    }
    s.frameList.resize(w);
    s.framePhases.resize(w);
    for (auto& words : s.due) words.assign((w + 63) / 64, 0);
    for (size_t i = 0; i < w; ++i)
      for (size_t k = 0; k < std::size(s.due); ++k)
        if (DueIn(s.framePhases[i], k)) s.due[k][i / 64] |= uint64_t{1} << (i % 64);
    s.frameListDirty = false;
  }
}

Scene* MakeScene(RuntimeState& s, const std::string& name) {
  auto scene = detail::Access::NewScene(name, s.nextSceneHandle++);
  Scene* raw = scene.get();
  s.scenes.push_back(std::move(scene));
  return raw;
}

void DestroySceneObjects(RuntimeState& s, Scene* scene) {
  // Roots first; each takes its subtree along.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* g : s.objects)
    if (g && g->scene() == scene && !g->transform()->parent()) roots.emplace_back(g);
  for (auto& r : roots)
    if (GameObject* g = r.get()) detail::DestroyObjectNow(g);
}

void RunLoad(RuntimeState& s, const PendingLoad& p) {
  auto it = s.builders.find(p.name);
  if (it == s.builders.end()) {
    Log::Error("Scene '" + p.name + "' couldn't be loaded because it has not been registered");
    if (p.op) {
      p.op->progress = 1;
      p.op->isDone = true;
    }
    return;
  }
  if (p.mode == LoadSceneMode::Single) {
    std::vector<Scene*> old;
    for (auto& sc : s.scenes)
      if (sc.get() != s.ddolScene) old.push_back(sc.get());
    for (Scene* sc : old) {
      DestroySceneObjects(s, sc);
      detail::Access::loaded(sc) = false;
    }
    s.scenes.erase(std::remove_if(s.scenes.begin(), s.scenes.end(),
                                  [&](const std::unique_ptr<Scene>& sc) { return !sc->isLoaded(); }),
                   s.scenes.end());
    s.activeScene = nullptr;
  }
  Scene* scene = MakeScene(s, p.name);
  if (!s.activeScene) s.activeScene = scene;
  Scene* previousBuilding = s.buildingScene;
  s.buildingScene = scene;
  try {
    it->second(*scene);
  } catch (const std::exception& e) {
    Log::Error("Exception while building scene '" + p.name + "': " + e.what());
  }
  s.buildingScene = previousBuilding;
  s.time.levelLoadTime = s.time.time;
  if (p.op) {
    p.op->progress = 1;
    p.op->isDone = true;
  }
  auto listeners = s.loadedListeners;
  for (auto& [id, fn] : listeners) {
    try {
      fn(*scene, p.mode);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a scene-loaded listener: ") + e.what());
    }
  }
}

void ProcessPendingLoads(RuntimeState& s) {
  if (s.pendingLoads.empty()) return;
  std::vector<PendingLoad> keep;
  auto pending = std::move(s.pendingLoads);
  s.pendingLoads.clear();
  for (auto& p : pending) {
    if (p.op && p.op->progress < 0.9f) {
      p.op->progress = 0.9f;
      keep.push_back(std::move(p));
    } else if (p.op && !p.op->allowSceneActivation) {
      keep.push_back(std::move(p));
    } else {
      RunLoad(s, p);
    }
  }
  for (auto& p : keep) s.pendingLoads.push_back(std::move(p));
}

void RunHooks(const std::vector<Hook>& hooks) {
  // The hooks of the call's start run, whatever they add or remove: a copy,
  // into a lent list rather than a new one each time.
  static ListPool<Hook> lists;
  ListPool<Hook>::Lent lent(lists);
  std::vector<Hook>& copy = lent.list;
  copy.assign(hooks.begin(), hooks.end());
  for (auto& h : copy) {
    try {
      h.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a frame hook: ") + e.what());
    }
  }
}

void RunStarts(RuntimeState& s) {
  if (s.startQueue.empty()) return;
  auto queue = std::move(s.startQueue);
  s.startQueue.clear();
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i];
    if (!c) continue;
    detail::Access::bk(c).startQueued = false;
  }
  // A component destroyed by an earlier Start is nulled in the live queue
  // only, so keep liveness tokens for the snapshot.
  std::vector<Ref<Component>> refs;
  refs.reserve(queue.size());
  for (Component* c : queue)
    if (c) refs.emplace_back(c);
  for (auto& r : refs) {
    Component* c = r.get();
    if (!c || detail::Access::bk(c).started) continue;
    if (!detail::Access::bk(c).enableCalled) continue;  // queued again when it is next enabled
    detail::Access::bk(c).started = true;
    detail::NoteRunning(c);
    detail::SafeCall(c, "Start", [c] { c->Start(); });
  }
}

// The hot loop of every phase: no allocation, one virtual call per due
// component, found from the phase's due bits; idle slots are not touched.
// The slots are those of the frame list when the phase begins: components
// attached meanwhile (appended after them) get their first call in the next
// frame. The bits are read again after each call, so a component that an
// earlier one woke, disabled or destroyed is called, or not, by its state
// when its turn comes.
template <void (Component::*Phase)(), size_t List>
void RunPhase(RuntimeState& s, const char* what) {
  const size_t n = s.frameList.size();
  for (size_t word = 0, words = (n + 63) / 64; word < words; ++word) {
    const uint64_t inList = word + 1 < words || n % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (n % 64)) - 1;
    uint64_t bits = s.due[List][word] & inList;
    while (bits) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctzll(bits));
      const size_t i = word * 64 + bit;
      // The components lie scattered over the heap: ask for the next one's
      // first lines (its bookkeeping and the fields just after the base)
      // while this one runs. A prefetch of memory freed meanwhile does nothing.
      if (const uint64_t rest = bits & (bits - 1)) {
        const char* next = reinterpret_cast<const char*>(s.frameList[word * 64 + __builtin_ctzll(rest)]);
        __builtin_prefetch(next);
        __builtin_prefetch(next + 64);
      }
      Component* c = s.frameList[i];
      try {
        (c->*Phase)();
      } catch (const std::exception& e) {
        detail::LogCallbackError(c, what, e.what());
      } catch (...) {
        detail::LogCallbackError(c, what, "unknown exception");
      }
      bits = bit == 63 ? 0 : s.due[List][word] & inList & (~uint64_t{0} << (bit + 1));
    }
  }
}

}  // namespace

namespace detail {

void AddToFrameList(Component* c) {
  RuntimeState& s = State();
  auto& b = Access::bk(c);
  b.registered = true;
  b.slot = s.frameList.size();
  s.frameList.push_back(c);
  s.framePhases.push_back(PhasesOf(c));
  SetDue(s, b.slot, s.framePhases.back());
}

void DropFromFrameList(Component* c) {
  auto& b = Access::bk(c);
  if (!b.registered) return;
  RuntimeState& s = State();
  if (s.frameList[b.slot] != c) return;
  s.frameList[b.slot] = nullptr;
  s.framePhases[b.slot] = 0;
  SetDue(s, b.slot, 0);
  s.frameListDirty = true;
}

void NoteRunning(Component* c) {
  auto& b = Access::bk(c);
  if (!b.registered) return;
  RuntimeState& s = State();
  uint8_t& bits = s.framePhases[b.slot];
  bits = static_cast<uint8_t>(b.started && b.enableCalled ? bits | kRunning : bits & ~kRunning);
  SetDue(s, b.slot, bits);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// GCC resolves a member function bound to an object to the function its
// type runs; a type that runs the component's own empty one has nothing to
// do in that phase.
uint8_t PhasesOf(Component* c) {
  using Fn = void (*)(Component*);
  static Component* const bare = new Component();  // never attached: only its functions are asked for
  struct Phase {
    void (Component::*fn)();
    uint8_t bit;
  };
  static constexpr Phase kPhases[] = {
      {&Component::FixedUpdate, kFixedPhase}, {&Component::Update, kUpdatePhase}, {&Component::LateUpdate, kLatePhase}};
  uint8_t bits = 0;
  for (const Phase& p : kPhases)
    if (reinterpret_cast<Fn>(c->*p.fn) != reinterpret_cast<Fn>(bare->*p.fn)) bits |= p.bit;
  return bits;
}
#pragma GCC diagnostic pop
#else
uint8_t PhasesOf(Component*) { return kFixedPhase | kUpdatePhase | kLatePhase; }
#endif

void LogCallbackError(Component* c, const char* what, const char* error) {
  std::string who = Alive(c) ? c->TypeName() : std::string("component");
  Log::Error(who + "." + what + ": " + error);
}

void SafeCall(Component* c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogCallbackError(c, what, e.what());
  } catch (...) {
    LogCallbackError(c, what, "unknown exception");
  }
}

}  // namespace detail

void SetResting(Component* c, bool resting) {
  auto& b = detail::Access::bk(c);
  if (!b.registered || b.destroyed) return;
  RuntimeState& s = detail::State();
  uint8_t& bits = s.framePhases[b.slot];
  bits = static_cast<uint8_t>(resting ? bits | detail::kResting : bits & ~detail::kResting);
  SetDue(s, b.slot, bits);
}

Runtime* Runtime::instance_ = nullptr;

Runtime& Runtime::Make() {
  if (!instance_) instance_ = new Runtime();
  return *instance_;
}

Runtime::Runtime() : state_(std::make_unique<RuntimeState>()) {
  auto& s = *state_;
  detail::liveClocks = &s.time;
  s.activeScene = MakeScene(s, "Untitled");
  s.ddolScene = MakeScene(s, "DontDestroyOnLoad");
}

Runtime::~Runtime() = default;

void Runtime::Reset() {
  Runtime& rt = Get();
  RuntimeState& s = *rt.state_;
  s.tearingDown = true;
  s.pendingLoads.clear();
  for (int pass = 0; pass < 16; ++pass) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* g : s.objects)
      if (g && !g->transform()->parent()) roots.emplace_back(g);
    if (roots.empty()) break;
    for (auto& r : roots)
      if (GameObject* g = r.get()) detail::DestroyObjectNow(g);
  }
  detail::DestroyAllRoutines();
  s.timers.clear();
  s.timersById.clear();
  // Extensions go last, newest first, as they may refer to older ones.
  while (!s.extensions.empty()) {
    s.extensionAt.erase(s.extensions.back().first);
    s.extensions.pop_back();
  }
  auto next = std::make_unique<RuntimeState>();
  detail::liveClocks = &next->time;  // before the old world goes, as State() then reads the new one
  rt.state_ = std::move(next);
  ++rt.generation_;
  auto& fresh = *rt.state_;
  fresh.activeScene = MakeScene(fresh, "Untitled");
  fresh.ddolScene = MakeScene(fresh, "DontDestroyOnLoad");
}

void* Runtime::FindOrAddExtension(const char* key, const std::function<std::shared_ptr<void>()>& make) {
  auto& ext = state_->extensions;
  if (auto at = state_->extensionAt.find(key); at != state_->extensionAt.end()) return ext[at->second].second.get();
  auto made = make();
  // The constructor may itself have added extensions; append after them.
  ext.emplace_back(key, made);
  state_->extensionAt.emplace(key, ext.size() - 1);
  return made.get();
}

int Runtime::AddFrameBeginHook(std::function<void()> fn) {
  int id = state_->nextId++;
  state_->beginHooks.push_back({id, std::move(fn)});
  return id;
}

int Runtime::AddFrameEndHook(std::function<void()> fn) {
  int id = state_->nextId++;
  state_->endHooks.push_back({id, std::move(fn)});
  return id;
}

void Runtime::RemoveHook(int id) {
  auto drop = [id](std::vector<Hook>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [id](const Hook& h) { return h.id == id; }), v.end());
  };
  drop(state_->beginHooks);
  drop(state_->endHooks);
}

bool Runtime::inFrame() const { return state_->inFrame; }

void Runtime::RunFrame(float unscaledDelta) {
  RuntimeState& s = *state_;
  if (s.inFrame) {
    Log::Error("RunFrame called from inside a frame; ignored");
    return;
  }
  s.inFrame = true;
  TimeState& t = s.time;

  // 1. Clocks and input.
  float unscaled = std::max(0.0f, unscaledDelta);
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  t.unscaledTime += unscaled;
  float capped = std::min(unscaled, t.maximumDeltaTime);
  t.frameDeltaTime = capped * t.timeScale;
  t.deltaTime = t.frameDeltaTime;
  t.time += t.deltaTime;
  RunHooks(s.beginHooks);

  // 2. Start.
  RunStarts(s);

  // 3. Fixed steps.
  if (t.fixedDeltaTime > 0) {
    t.inFixedTimeStep = true;
    t.deltaTime = t.fixedDeltaTime;
    int steps = 0;
    const int maxSteps = 100;
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
      if (++steps > maxSteps) {
        // Too far behind: skip ahead rather than spend the frame catching up.
        t.fixedTime = t.time - std::fmod(t.time - t.fixedTime, static_cast<double>(t.fixedDeltaTime));
        break;
      }
      t.fixedTime += t.fixedDeltaTime;
      RunPhase<&Component::FixedUpdate, 0>(s, "FixedUpdate");
      detail::TickRoutines(WaitKind::FixedStep);
    }
    t.inFixedTimeStep = false;
    t.deltaTime = t.frameDeltaTime;
  }

  // 4. Update.
  RunPhase<&Component::Update, 1>(s, "Update");

  // 5. Timers and routines.
  detail::TickTimers();
  detail::TickRoutines(WaitKind::NextFrame);

  // 6. LateUpdate.
  RunPhase<&Component::LateUpdate, 2>(s, "LateUpdate");

  // 7. End of frame.
  detail::TickRoutines(WaitKind::EndOfFrame);
  RunHooks(s.endHooks);
  for (int pass = 0; pass < 16 && (!s.destroyQueue.empty() || !s.componentDestroyQueue.empty()); ++pass) {
    auto comps = std::move(s.componentDestroyQueue);
    s.componentDestroyQueue.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) detail::DestroyComponentNow(c);
    auto objs = std::move(s.destroyQueue);
    s.destroyQueue.clear();
    for (auto& r : objs)
      if (GameObject* g = r.get()) detail::DestroyObjectNow(g);
  }
  ProcessPendingLoads(s);
  CompactLists(s);
  s.inFrame = false;
}

void Runtime::RunFrames(int frames, float unscaledDelta) {
  for (int i = 0; i < frames; ++i) RunFrame(unscaledDelta);
}

bool Runtime::RunUntil(const std::function<bool()>& done, float unscaledDelta, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    RunFrame(unscaledDelta);
    if (done()) return true;
  }
  return false;
}

void Runtime::RunFor(float seconds, float unscaledDelta) {
  if (unscaledDelta <= 0) return;
  long frames = std::lround(seconds / unscaledDelta);
  for (long i = 0; i < frames; ++i) RunFrame(unscaledDelta);
}

std::vector<GameObject*> Runtime::AllObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* g : state_->objects)
    if (g && !g->isDestroyQueued() && (includeInactive || g->activeInHierarchy())) out.push_back(g);
  return out;
}

size_t Runtime::objectCount() const {
  size_t n = 0;
  for (GameObject* g : state_->objects)
    if (g) ++n;
  return n;
}

size_t Runtime::frameComponentCount() const {
  size_t n = 0;
  for (Component* c : state_->frameList)
    if (c) ++n;
  return n;
}

void Runtime::ForEachComponent(const std::function<void(Component*)>& fn, bool includeInactive) const {
  // Only the finds call this, and a cast creates no object: the live list is
  // walked as it stands, with no copy of it per search.
  for (GameObject* g : state_->objects) {
    if (!g || (!includeInactive && !g->activeInHierarchy())) continue;
    for (auto& c : g->components())
      if (c->IsAlive()) fn(c.get());
  }
}

// ---- SceneManager ----

namespace SceneManager {

void RegisterScene(const std::string& name, Builder builder) { detail::State().builders[name] = std::move(builder); }

bool HasScene(const std::string& name) { return detail::State().builders.count(name) > 0; }

void LoadScene(const std::string& name, LoadSceneMode mode) {
  RuntimeState& s = detail::State();
  PendingLoad p{name, mode, nullptr};
  if (s.inFrame)
    s.pendingLoads.push_back(std::move(p));
  else
    RunLoad(s, p);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  detail::State().pendingLoads.push_back({name, mode, op});
  return op;
}

Scene* GetActiveScene() { return detail::State().activeScene; }

Scene* GetSceneByName(const std::string& name) {
  for (auto& sc : detail::State().scenes)
    if (sc->name() == name && sc->isLoaded()) return sc.get();
  return nullptr;
}

std::vector<Scene*> LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& sc : detail::State().scenes)
    if (sc->isLoaded()) out.push_back(sc.get());
  return out;
}

int AddSceneLoadedListener(LoadedListener fn) {
  RuntimeState& s = detail::State();
  int id = s.nextId++;
  s.loadedListeners.emplace_back(id, std::move(fn));
  return id;
}

void RemoveSceneLoadedListener(int id) {
  auto& v = detail::State().loadedListeners;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

}  // namespace SceneManager

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* g : detail::State().objects)
    if (g && g->scene() == this && !g->transform()->parent()) out.push_back(g);
  return out;
}

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

}  // namespace engine
