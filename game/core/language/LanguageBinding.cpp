/*
 * Fills text controls and records how to fill them again, so that a language change can redo them.
 * Each overload writes the text at once and binds a refill to the control: a lookup by section and
 * entry, a caller's action or a fixed value. LanguageMgr::RefreshBindings replays these bindings
 * later.
 */
#include "game/core/language/LanguageMgr.h"

#include "engine/ui/Text.h"
#include "engine/util/Log.h"

namespace Korvel {

namespace {
constexpr const char* kLanguageError = "多语言错误!";
}

std::string LanguageMgr::SetTranstion(engine::Text* text, int index1, int index2, std::vector<LanguageArg> pObjects) {
  if (!engine::Alive(text)) return "";
  // The binding can outlive the control, so the closure holds a Ref and checks it on each run
  // instead of keeping the raw pointer.
  engine::Ref<engine::Text> control(text);
  auto fill = [control, index1, index2, args = std::move(pObjects)]() -> std::string {
    engine::Text* t = control.get();
    if (!t) return "";
    // Arguments are resolved inside the closure, so an argument that is itself a language index
    // pair is translated again after a change.
    t->text = GetTranstion(index1, index2, ResolveArgs(args));
    return t->text;
  };
  BindText(text, fill);
  return fill();
}

std::string LanguageMgr::SetTranstion(engine::Text* text, const std::vector<int>* languageArray,
                                      std::vector<LanguageArg> pObjects) {
  if (!engine::Alive(text)) {
    engine::Log::Error("Text为空");
    return kLanguageError;
  }
  // The array must be exactly a section and an entry: {7, 3} shows entry 3 of section 7. Other
  // lengths put the error text on the control and bind nothing.
  if (languageArray && languageArray->size() == 2) {
    SetTranstion(text, (*languageArray)[0], (*languageArray)[1], std::move(pObjects));
    // The binding runs once more, as it always has.
    RefillText(text);
    return text->text;
  }
  engine::Log::Error(languageArray ? "多语言数组长度不对" : "数组为空");
  text->text = kLanguageError;
  return kLanguageError;
}

std::string LanguageMgr::SetTranstion(engine::Text* text, const std::vector<int>& languageArray,
                                      std::vector<LanguageArg> pObjects) {
  // An empty array is passed on as null, so it is logged as empty and not as having the wrong
  // length.
  return SetTranstion(text, languageArray.empty() ? nullptr : &languageArray, std::move(pObjects));
}

std::string LanguageMgr::SetTranstion(engine::Text* text, std::function<void()> action) {
  if (!action) {
    engine::Log::Error("设置多语言错误");
    if (engine::Alive(text)) text->text = kLanguageError;
    return kLanguageError;
  }
  if (!engine::Alive(text)) return "";
  BindAction(text, action);
  action();
  // Checked again because the action may have destroyed the control.
  return engine::Alive(text) ? text->text : "";
}

std::string LanguageMgr::SetTranstion(engine::Text* text, std::string value) {
  if (!engine::Alive(text)) return "";
  engine::Ref<engine::Text> control(text);
  auto fill = [control, value = std::move(value)]() -> std::string {
    engine::Text* t = control.get();
    if (!t) return "";
    t->text = value;
    return t->text;
  };
  // Binding a fixed value replaces the control's earlier text binding, which would otherwise
  // overwrite the value at the next language change.
  BindText(text, fill);
  return fill();
}

}  // namespace Korvel
