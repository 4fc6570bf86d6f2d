/*
 * Ties a component to its object's state: enabling, disabling and starting routines depend on
 * whether the object is active. The hooks themselves run through the detail functions that
 * GameObject also uses, with the flags in bk_ recording which hooks have been called.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/util/Log.h"
#include "engine/util/TypeName.h"

namespace engine {

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return go_ ? go_->name() : none;
}

bool Component::isActiveAndEnabled() const { return bk_.enableCalled; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes; ActivateComponent reads it when the object
  // becomes active.
  if (!go_ || bk_.destroyed || !go_->activeInHierarchy()) return;
  if (on)
    detail::ActivateComponent(this);
  else if (bk_.enableCalled) {
    // Cleared before the hook, so OnDisable already sees isActiveAndEnabled as false and a nested
    // disable cannot call it twice. Routines are left running here, unlike when the object is
    // deactivated.
    bk_.enableCalled = false;
    detail::NoteRunning(this);
    detail::SafeCall(this, "OnDisable", [this] { OnDisable(); });
  }
}

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Tests the object, not the component: a disabled component on an active object may start
  // routines.
  if (!go_ || !go_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return Routines::Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (handle) handle.Stop();
}

void Component::StopAllCoroutines() { Routines::StopAll(this); }

}  // namespace engine
