#pragma once
// Screen classes as templates name them. A screen class registers under its
// type name with the settings every screen shares, plus fields of its own:
//   RegisterScreen<HomePanel>([](HomePanel& p, engine::FieldIO& io) { io("goldText", p.goldText); });
// A screen class without fields of its own needs no registration: opening it
// by type registers it on the way.
#include <functional>

#include "engine/templates/ComponentRegistry.h"
#include "engine/util/TypeName.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

template <class T>
engine::ComponentType& RegisterScreen(std::function<void(T&, engine::FieldIO&)> own = {}) {
  static_assert(std::is_base_of_v<UIBase, T>, "a screen derives from UIBase");
  return engine::ComponentRegistry::Register<T>(
      engine::ShortTypeName<T>(),
      [own](T& screen, engine::FieldIO& io) {
        UIBase::TemplateFields(screen, io);
        if (own) own(screen, io);
      },
      true);
}

template <class T>
void EnsureScreenRegistered() {
  if (!engine::ComponentRegistry::Find(typeid(T))) RegisterScreen<T>();
}

}  // namespace Korvel
