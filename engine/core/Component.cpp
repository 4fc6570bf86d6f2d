#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/util/Log.h"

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
  if (!go_ || bk_.destroyed || !go_->activeInHierarchy()) return;
  if (on)
    detail::ActivateComponent(this);
  else if (bk_.enableCalled) {
    bk_.enableCalled = false;
    detail::SafeCall(this, "OnDisable", [this] { OnDisable(); });
  }
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : mangled;
  // The short name, without namespaces or template arguments' namespaces.
  size_t lt = full.find('<');
  std::string head = full.substr(0, lt);
  size_t colon = head.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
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
