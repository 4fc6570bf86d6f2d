/*
 * Every change of text passes through Set, which cuts it to the limit, stores it, refreshes the
 * shown text and placeholder, and only then notifies listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
// The first `limit` characters (whole UTF-8 characters).
std::string Cut(const std::string& s, int limit) {
  if (limit <= 0) return s;
  size_t i = 0;
  // Steps by whole characters: limit 2 cuts "aéb" after 3 bytes.
  for (int n = 0; i < s.size() && n < limit; ++n) i += Utf8::CharLength(s, i);
  return s.substr(0, i);
}
}  // namespace

void InputField::Set(const std::string& t, bool notify) {
  std::string v = Cut(t, limit_);
  // Compared after the cut, so typing into a full field raises no event.
  if (v == text_) return;
  text_ = v;
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
  limit_ = limit < 0 ? 0 : limit;
  Set(text_, true);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns at once.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
  if (!focused_ || readOnly || !IsInteractable()) return;
  setText(text_ + typed);
}

}  // namespace engine
