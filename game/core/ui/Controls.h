#pragma once
// Writes to controls a template may lack: a missing control is left alone.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvel::Controls {

inline void Show(engine::GameObject* g, bool shown) {
  if (g) g->SetActive(shown);
}
inline void Show(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
// The parent of a control: a line that holds it with its label.
inline void ShowParent(engine::Component* c, bool shown) {
  if (c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(shown);
}
inline void Say(engine::Text* text, const std::string& s) {
  if (text) text->text = s;
}
inline void OnClick(const engine::Ref<engine::Button>& b, std::function<void()> fn) {
  if (engine::Button* button = b.get()) button->onClick.AddListener(std::move(fn));
}

}  // namespace Korvel::Controls
