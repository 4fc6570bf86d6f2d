#pragma once
// Internal state of the runtime, shared by the engine's own source files.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/Clocks.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"

namespace engine {

struct TimerEntry {
  uint64_t id = 0;
  double due = 0;
  float interval = 0;
  bool repeat = false;
  TimeKind kind = TimeKind::Scaled;
  std::function<void()> fn;
  std::shared_ptr<LifeToken> owner;
  bool hasOwner = false;
  int createdFrame = 0;
  bool cancelled = false;
};

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> ownerToken;
  uint64_t id = 0;
  int waitFrame = 0;
  double deadline = 0;
  bool stopped = false;
  bool done = false;
  bool running = false;
  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

struct PendingLoad {
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<AsyncOperation> op;  // set for background loads
};

struct Hook {
  int id;
  std::function<void()> fn;
};

struct RuntimeState {
  TimeState time;

  std::vector<GameObject*> objects;      // creation order; null where destroyed
  std::vector<Component*> frameList;     // components with frame calls; null where destroyed
  std::vector<uint8_t> framePhases;      // beside each: the phases its type has work in, and whether it runs (PhaseBit)
  // For each phase (fixed, update, late), a bit per frame-list slot: set
  // while the component there is due in it (its type has work in the phase,
  // it runs and does not rest). A phase walks the set bits in slot order and
  // touches nothing else: most slots are idle in most phases.
  std::vector<uint64_t> due[3];
  std::vector<Component*> startQueue;    // null where destroyed
  std::vector<Ref<GameObject>> destroyQueue;
  std::vector<Ref<Component>> componentDestroyQueue;
  bool objectsDirty = false;
  bool frameListDirty = false;

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* activeScene = nullptr;
  Scene* ddolScene = nullptr;
  Scene* buildingScene = nullptr;
  int nextSceneHandle = 1;
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<std::pair<int, SceneManager::LoadedListener>> loadedListeners;
  std::vector<PendingLoad> pendingLoads;

  std::vector<std::shared_ptr<TimerEntry>> timers;
  std::unordered_map<uint64_t, std::shared_ptr<TimerEntry>> timersById;
  uint64_t nextTimerId = 1;

  std::vector<std::shared_ptr<RoutineState>> routines;
  uint64_t nextRoutineId = 1;

  std::vector<Hook> beginHooks;
  std::vector<Hook> endHooks;
  int nextId = 1;

  std::vector<std::pair<std::string, std::shared_ptr<void>>> extensions;
  // Position in extensions by key (a type's name, which outlives the world):
  // each table's first use adds one, and a scan of all would grow with them.
  std::unordered_map<std::string_view, size_t> extensionAt;

  bool inFrame = false;
  bool tearingDown = false;
};

namespace detail {

// The engine's own view of the bookkeeping inside objects and components.
struct Access {
  static auto& bk(Component* c) { return c->bk_; }
  static GameObject*& owner(Component* c) { return c->go_; }
  static bool& enabled(Component* c) { return c->enabled_; }
  static bool& activeSelf(GameObject* g) { return g->activeSelf_; }
  static bool& activeInHierarchy(GameObject* g) { return g->activeInHierarchy_; }
  static bool& destroyed(GameObject* g) { return g->destroyed_; }
  static bool& destroyQueued(GameObject* g) { return g->destroyQueued_; }
  static Scene*& scene(GameObject* g) { return g->scene_; }
  static size_t& slot(GameObject* g) { return g->slot_; }
  static uint64_t& subtreeStamp(GameObject* g) { return g->subtreeStamp_; }
  static Transform*& transform(GameObject* g) { return g->transform_; }
  static auto& components(GameObject* g) { return g->components_; }
  static GameObject* NewObject(std::string name) { return new GameObject(std::move(name)); }
  static Transform*& parent(Transform* t) { return t->parent_; }
  static std::unique_ptr<Scene> NewScene(std::string name, int handle) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->handle_ = handle;
    return s;
  }
  static bool& loaded(Scene* s) { return s->loaded_; }
  static std::vector<Transform*>& children(Transform* t) { return t->children_; }
};

inline RuntimeState& State() { return Runtime::Get().state(); }
// The frame phases a component's type overrides, as bits; every phase where
// the compiler cannot tell.
enum PhaseBit : uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4, kRunning = 8, kResting = 16 };
uint8_t PhasesOf(Component* c);
// Gives a component that takes frame calls its slot in the frame list.
void AddToFrameList(Component* c);
// Empties a destroyed component's slot (the list closes up at the frame's end).
void DropFromFrameList(Component* c);
// Copies whether a component gets its frame calls (started, and enabled on an
// active object) beside it in the frame list; called wherever that changes,
// so the phases skip the idle ones without touching them.
void NoteRunning(Component* c);
// Runs a callback of a component, logging what it throws.
void SafeCall(Component* c, const char* what, const std::function<void()>& fn);
void LogCallbackError(Component* c, const char* what, const char* error);
// Gives g and every object above it a new subtree stamp: call it after a
// change to g's children, components or active flag.
void NoteSubtreeChanged(GameObject* g);
void ActivateComponent(Component* c);
void RefreshActive(GameObject* g, bool parentActive);
void DeactivateComponent(Component* c);
void QueueStart(Component* c);
void DestroyObjectNow(GameObject* g);
void DestroyComponentNow(Component* c);
void RegisterObject(GameObject* g);
void TickTimers();
void TickRoutines(WaitKind phase);
void StopRoutinesOf(Component* owner);
void DestroyAllRoutines();
}  // namespace detail

}  // namespace engine
