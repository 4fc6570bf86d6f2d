#pragma once
// The world of one running game: every object, the scenes, the clocks, timers
// and routines, and the frame driver.
//
// A frame (RunFrame) runs these phases in order:
//   1. clocks advance (delta capped by maximumDeltaTime, then scaled); input
//      applies the events injected since the last frame
//   2. Start for components that became active and enabled before this frame
//   3. fixed steps: while the fixed clock lags the scaled clock by a step:
//      FixedUpdate, then routines waiting for the fixed step
//   4. Update
//   5. timers, then routines (seconds, frames, conditions, child routines)
//   6. LateUpdate
//   7. end of frame: routines waiting for it, frame-end hooks, deferred
//      destroys, then a pending scene load
// Objects and components made during a phase get their first Update in the
// next frame. Exceptions thrown by a callback are logged and the frame goes on.
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FastCast.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
struct RuntimeState;

class Runtime {
 public:
  static Runtime& Get() { return instance_ ? *instance_ : Make(); }
  // Destroys every object (their OnDisable and OnDestroy run) and starts a
  // fresh world: new clocks, no timers, routines, scenes or injected input.
  static void Reset();

  // Frame driver.
  void RunFrame(float unscaledDelta);
  void RunFrames(int frames, float unscaledDelta);
  // Runs frames until done() is true after a frame; false if maxFrames pass first.
  bool RunUntil(const std::function<bool()>& done, float unscaledDelta, int maxFrames);
  // Runs frames of the given length for a span of real (unscaled) seconds.
  void RunFor(float seconds, float unscaledDelta);
  bool inFrame() const;

  // Hooks run at the start of every frame, after the clocks advance (input
  // applies its injected events there), and at its end (settings flush).
  int AddFrameBeginHook(std::function<void()> fn);
  int AddFrameEndHook(std::function<void()> fn);
  void RemoveHook(int id);

  // Per-world state of an engine module, made on first use and destroyed by
  // Reset. Fast after the first call.
  template <class T>
  T& Extension() {
    static T* cached = nullptr;
    static uint64_t cachedGeneration = 0;
    if (cached && cachedGeneration == generation_) return *cached;
    cached = static_cast<T*>(FindOrAddExtension(typeid(T).name(), [] {
      return std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    }));
    cachedGeneration = generation_;
    return *cached;
  }
  uint64_t generation() const { return generation_; }

  // Finds components of a type on active objects of the loaded scenes, in
  // creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponent([&](Component* c) {
      if (auto* t = FastCast<T>(c)) out.push_back(t);
    }, includeInactive);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachComponent([&](Component* c) {
      if (!found) found = FastCast<T>(c);
    }, includeInactive);
    return found;
  }
  std::vector<GameObject*> AllObjects(bool includeInactive = true) const;
  size_t objectCount() const;
  size_t frameComponentCount() const;

  RuntimeState& state() { return *state_; }
  const RuntimeState& state() const { return *state_; }

  ~Runtime();

 private:
  Runtime();
  // Asked for in nearly every call of every frame: the check stays inline.
  static Runtime* instance_;
  static Runtime& Make();
  void ForEachComponent(const std::function<void(Component*)>& fn, bool includeInactive) const;
  void* FindOrAddExtension(const char* key, const std::function<std::shared_ptr<void>()>& make);
  std::unique_ptr<RuntimeState> state_;
  uint64_t generation_ = 1;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Runtime::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Runtime::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
