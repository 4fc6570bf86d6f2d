#pragma once
#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A text box. Typing (Type, from a script or a window's keyboard) inserts at
// the end and stops at characterLimit characters (0: no limit); a tap focuses it.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  std::string TypeName() const override { return "InputField"; }
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  bool readOnly = false;

  const std::string& text() const { return text_; }
  void setText(const std::string& t) { Set(t, true); }
  void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int limit);
  bool isFocused() const { return focused_; }

  void ActivateInputField() { focused_ = IsInteractable(); }
  void DeactivateInputField();
  // Types text into the focused field.
  void Type(const std::string& typed);
  void OnPointerClick(PointerEventData&) override { ActivateInputField(); }

 private:
  void Set(const std::string& t, bool notify);
  std::string text_;
  int limit_ = 0;
  bool focused_ = false;
};

}  // namespace engine
