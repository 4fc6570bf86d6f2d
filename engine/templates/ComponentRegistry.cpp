/*
 * Keeps one process-wide table of component types, found by template name or by C++ type, and runs
 * the method calls that templates bind to events. Access goes through R(), which fills in the
 * engine's types before anything else is stored or looked up.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/util/Log.h"

namespace engine {

namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::map<std::type_index, std::string> byType;
  bool builtinsDone = false;
  bool inBuiltins = false;
};

Registry& Storage() {
  static Registry r;
  return r;
}

// The engine's types go in first, so that a game type may replace one.
Registry& R() {
  Registry& r = Storage();
  if (!r.builtinsDone && !r.inBuiltins) {
    // Registering the engine's types comes back here through Add; this flag stops that inner call
    // from starting the registration again.
    r.inBuiltins = true;
    detail::RegisterEngineComponents();
    r.inBuiltins = false;
    r.builtinsDone = true;
  }
  return r;
}

}  // namespace

ComponentType& ComponentRegistry::Add(ComponentType t) {
  Registry& r = R();
  std::string name = t.name;
  r.byType[t.type] = name;
  // A repeated name overwrites the earlier entry. References to map elements survive later
  // insertions, so the returned one can be used for chained Method calls.
  auto& slot = r.byName[name];
  slot = std::move(t);
  return slot;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  Registry& r = R();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
  Registry& r = R();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : Find(it->second);
}

bool PersistentCall::Invoke() const {
  const std::string what = component + "." + method;
  GameObject* g = target.get();
  if (!g) {
    Log::Error("bound call " + what + ": its object is gone");
    return false;
  }
  const ComponentType* type = ComponentRegistry::Find(component);
  // Without a type the iterator is only a placeholder, so the test below must check type first.
  auto it = type ? type->methods.find(method) : decltype(type->methods.end()){};
  if (!type || it == type->methods.end()) {
    Log::Error("bound call " + what + ": no such registered method");
    return false;
  }
  for (auto& c : g->components()) {
    Component& comp = *c;
    // The match is on the exact dynamic type; an instance of a derived class doesn't count.
    if (comp.IsAlive() && std::type_index(typeid(comp)) == type->type) {
      it->second(comp);
      return true;
    }
  }
  Log::Error("bound call " + what + ": '" + g->name() + "' has no " + component);
  return false;
}

}  // namespace engine
