#pragma once
// Localised texts of the player's language, addressed by (section, entry from
// 1), formatted with their arguments; bound text controls are filled again
// when the language changes.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageData.h"

namespace Korvel {

// An argument of a bound text: a value, or an index pair whose own text is
// looked up (again after each language change).
class LanguageArg {
 public:
  template <class T>
    requires std::constructible_from<FormatArg, T>
  LanguageArg(T&& v) : value_(FormatArg(std::forward<T>(v))) {}
  LanguageArg(std::vector<int> pair) : value_(std::move(pair)) {}

  const std::variant<FormatArg, std::vector<int>>& value() const { return value_; }

 private:
  std::variant<FormatArg, std::vector<int>> value_;
};

class LanguageMgr {
 public:
  LanguageMgr() = delete;

  // Loads the table of the player's language; "加载多语言失败" when none loads.
  static void Init();
  // Replaces the current table (the loader's result, or a test's).
  static void SetLanguageData(std::optional<LanguageData> data);
  static bool HasLanguageData();

  static std::string GetTranstion(int index1, int index2, std::span<const FormatArg> pObjects = {});
  static std::string GetTranstion(int index1, int index2, std::initializer_list<FormatArg> pObjects) {
    return GetTranstion(index1, index2, std::span<const FormatArg>(pObjects.begin(), pObjects.size()));
  }
  // The pair as a two-element array; an empty array counts as none.
  static std::string GetTranstion(const std::vector<int>& languageArray, std::span<const FormatArg> pObjects = {});
  static std::string GetTranstion(const std::vector<int>& languageArray, std::initializer_list<FormatArg> pObjects) {
    return GetTranstion(languageArray, std::span<const FormatArg>(pObjects.begin(), pObjects.size()));
  }
  static std::vector<std::string> GetLanguageArr(int index);

  // Binds a text control to a (section, entry) pair and its arguments, fills
  // it now and again after each language change; returns the control's text.
  static std::string SetTranstion(engine::Text* text, int index1, int index2, std::vector<LanguageArg> pObjects = {});
  // The pair as an array; a wrong array shows "多语言错误!".
  static std::string SetTranstion(engine::Text* text, const std::vector<int>& languageArray,
                                  std::vector<LanguageArg> pObjects = {});
  static std::string SetTranstion(engine::Text* text, const std::vector<int>* languageArray,
                                  std::vector<LanguageArg> pObjects = {});
  // Binds the control to an action that fills it.
  static std::string SetTranstion(engine::Text* text, std::function<void()> action);
  // Binds the control to a fixed text, so a language change no longer rewrites it.
  static std::string SetTranstion(engine::Text* text, std::string value);

  // Reloads the table after the player's language id changed, refills every
  // bound control that still exists and gives every self-fonting text its font.
  static void ChangeLanguage();
  // Refills every bound control that still exists from the current table.
  static void RefreshBindings();

  // Binding machinery behind SetTranstion: a control (any scene object or
  // component) and the function that fills it. A later binding of the same
  // control replaces the earlier one of its kind.
  static void BindText(const engine::Object* control, std::function<std::string()> fill);
  static void BindAction(const engine::Object* control, std::function<void()> action);
  // Builds the argument list of a binding: pairs become their text, numbers their default text.
  static std::vector<FormatArg> ResolveArgs(const std::vector<LanguageArg>& pObjects);
  static size_t BindingCount();
  // Runs the text binding of one control again, if it has one.
  static void RefillText(const engine::Object* control);
};

}  // namespace Korvel
