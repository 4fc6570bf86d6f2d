#pragma once
// Component types that templates name, each with its fields and, optionally,
// the methods a template may bind to an event (a button's click):
//   ComponentRegistry::Register<HomePanel>("HomePanel").Method("OnClose", &HomePanel::OnClose);
// The engine's own components are registered on first use; the game registers
// its types at start-up, before it loads templates.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component*(GameObject*)> add;
  std::function<void(Component&, FieldIO&)> fields;
  bool needsRect = false;  // a UI control: its object gets a RectTransform
  std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

  template <class T>
  ComponentType& Method(const std::string& methodName, void (T::*method)()) {
    methods[methodName] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
};

class ComponentRegistry {
 public:
  template <class T>
  static ComponentType& Register(const std::string& name, std::function<void(T&, FieldIO&)> fields = {},
                                 bool needsRect = false) {
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    t.add = [](GameObject* g) -> Component* { return g->AddComponent<T>(); };
    if (fields) t.fields = [fields](Component& c, FieldIO& io) { fields(static_cast<T&>(c), io); };
    t.needsRect = needsRect;
    return Add(std::move(t));
  }
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);

 private:
  static ComponentType& Add(ComponentType t);
};

namespace detail {
// Registers the engine's components (defined beside each module's sources).
void RegisterEngineComponents();
}  // namespace detail

}  // namespace engine
