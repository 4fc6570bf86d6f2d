#pragma once
// Small null-safe setters the screens use on controls their template may lack.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korvel::screenshow {

inline void SetShown(engine::GameObject* obj, bool shown) {
  if (engine::Alive(obj)) obj->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) { SetShown(obj.get(), shown); }
// The object a control sits on.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* p = c.get()) p->gameObject()->SetActive(shown);
}
inline void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* p = t.get()) p->text = text;
}

}  // namespace Korvel::screenshow
