#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct Access;
}

// A behaviour attached to a GameObject. The runtime calls the lifecycle hooks
// in this order (see Runtime.h for the frame's phases):
//   Awake      when the object is first active (at once for AddComponent on an
//              active object, else at its first activation)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, at the start of the first frame after it became active and enabled
//   FixedUpdate, Update, LateUpdate   per frame while active and enabled, after Start
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when it or its object is destroyed
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   on the
//              components of active objects
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return go_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines owned by this component: they stop when it is destroyed or its
  // object is deactivated. The routine runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Type name used for logs and for objects the singletons create.
  virtual std::string TypeName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 protected:
  // Components that never need frame calls (Transform, pure data holders) may
  // opt out before they are attached, to keep the frame loop short.
  void DisableFrameCalls() { bk_.frameCalls = false; }

 private:
  friend struct detail::Access;
  friend class GameObject;
  struct Bookkeeping {
    bool awoken = false;
    bool enableCalled = false;  // OnEnable ran without a matching OnDisable
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;     // destruction has begun
    bool frameCalls = true;     // takes part in the per-frame phases
    bool registered = false;    // holds a slot in the frame list
    size_t slot = 0;            // position in the runtime's frame list
  };
  GameObject* go_ = nullptr;
  bool enabled_ = true;
  Bookkeeping bk_;
};

}  // namespace engine
