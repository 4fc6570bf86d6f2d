#pragma once
// The single instance of a manager, reached through T::Ins(). The accessor
// returns the instance it remembered while that one's object lives, else the
// one found among the active objects of the loaded scenes, else a new object
// named after T carrying a fresh T.
#include <mutex>
#include <string>

#include "engine/Engine.h"

namespace Korvel {

namespace detail {
// Finds T on the active objects; with several, logs the fault and destroys
// all but the first (from the last down to the second).
template <class T>
T* FindSingleInstance(bool& several) {
  auto found = engine::FindObjectsOfType<T>();
  several = found.size() > 1;
  if (found.empty()) return nullptr;
  if (several) {
    engine::Log::Error("场景出现多个单例实例：" + engine::ShortTypeName<T>() + "，请修复该问题，否则会造成不可预估的后果");
    for (size_t i = found.size() - 1; i >= 1; --i) engine::DestroyImmediate(found[i]->gameObject());
  }
  return found.front();
}

template <class T>
T* CreateInstance() {
  engine::GameObject* go = engine::GameObject::Create(engine::ShortTypeName<T>());
  return go->AddComponent<T>();
}
}  // namespace detail

// Ordinary managers: belong to the scene they were found or made in, unless
// they mark themselves to survive scene loads.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Ins() {
    // The remembered instance is read without the lock: engine objects are
    // made, found and destroyed on the main thread only, so once it is set
    // only that thread changes it. The search and the making stay locked.
    if (T* t = ins_.get()) return t;
    std::lock_guard lock(mutex_);
    if (T* t = ins_.get()) return t;
    bool several = false;
    if (T* found = detail::FindSingleInstance<T>(several)) {
      if (!several) ins_ = found;
      return found;
    }
    T* made = detail::CreateInstance<T>();
    ins_ = made;
    return made;
  }
  // Whether an instance is remembered and alive (no search, no creation).
  static bool HasInstance() { return static_cast<bool>(ins_); }

 private:
  static inline engine::Ref<T> ins_;
  static inline std::recursive_mutex mutex_;
};

// Platform-facing services: an instance found in a scene is not remembered
// (each access searches again); one the accessor makes survives scene loads.
template <class T>
class SDKSingleton : public engine::Component {
 public:
  static T* Ins() {
    if (T* t = ins_.get()) return t;  // unlocked, as for Singleton<T>
    std::lock_guard lock(mutex_);
    if (T* t = ins_.get()) return t;
    bool several = false;
    if (T* found = detail::FindSingleInstance<T>(several)) return found;
    T* made = detail::CreateInstance<T>();
    engine::DontDestroyOnLoad(made->gameObject());
    ins_ = made;
    return made;
  }
  static bool HasInstance() { return static_cast<bool>(ins_); }

 private:
  static inline engine::Ref<T> ins_;
  static inline std::recursive_mutex mutex_;
};

}  // namespace Korvel
