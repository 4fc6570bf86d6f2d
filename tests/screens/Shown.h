#pragma once
// Whether a control (or a bare object) shows: it is set and active in the hierarchy.
#include <type_traits>

#include "engine/core/GameObject.h"

namespace korvel::test {

template <class C>
bool Shown(const engine::Ref<C>& c) {
  if constexpr (std::is_same_v<C, engine::GameObject>) return c && c->activeInHierarchy();
  else return c && c->gameObject()->activeInHierarchy();
}

}  // namespace korvel::test
