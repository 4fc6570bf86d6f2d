/*
 * Holds the current language table and the bindings that refill controls, and answers text lookups
 * from them. Init loads the table through LanguageLoader; lookups then read it by section and
 * entry. ChangeLanguage reloads the table, replays the bindings and resets the fonts, in that
 * order. Table and bindings share one state object owned by the runtime.
 */
#include "game/core/language/LanguageMgr.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/AutoSetFont.h"
#include "game/core/language/LanguageLoader.h"
#include "game/core/language/PhoneLanguageMgr.h"

namespace Korvel {

namespace {

// Ties a refill to one control. The Ref tells whether the control still exists, and the id finds
// its entry again.
template <class Fn>
struct Binding {
  engine::Ref<const engine::Object> control;
  uint64_t id = 0;
  Fn fn;
};

// Per world, so a fresh world starts with no table and no bindings.
struct LanguageState {
  std::optional<LanguageData> languageData;
  std::vector<Binding<std::function<std::string()>>> allUiTextDic;
  std::vector<Binding<std::function<void()>>> allUiTextDic2;
};

LanguageState& State() { return engine::Runtime::Get().Extension<LanguageState>(); }

// Keeps at most one live entry per control in a list: binding again replaces the function in
// place, so the control keeps its position. The text and action lists are separate, so one control
// can have an entry in both.
template <class Fn>
void Store(std::vector<Binding<Fn>>& list, const engine::Object* control, Fn fn) {
  const uint64_t id = control->GetInstanceID();
  for (auto& b : list)
    if (b.id == id && b.control.get()) {
      b.fn = std::move(fn);
      return;
    }
  list.push_back({engine::Ref<const engine::Object>(control), id, std::move(fn)});
}

}  // namespace

void LanguageMgr::Init() {
  LanguageLoader loader(PhoneLanguageMgr::GetLoadLanguageName());
  // A failed load also replaces the old table, after which lookups log an error and return an
  // empty string.
  SetLanguageData(loader.LoadLanguageText());
  if (!HasLanguageData()) engine::Log::Error("加载多语言失败");
}

void LanguageMgr::SetLanguageData(std::optional<LanguageData> data) { State().languageData = std::move(data); }

bool LanguageMgr::HasLanguageData() { return State().languageData.has_value(); }

std::string LanguageMgr::GetTranstion(int index1, int index2, std::span<const FormatArg> pObjects) {
  const auto& data = State().languageData;
  const std::vector<std::string>* section = nullptr;
  if (data) {
    auto it = data->_languageData.find(index1);
    if (it != data->_languageData.end()) section = &it->second;
  }
  if (!section) {
    engine::Log::Error(fmt::format("找不到第一个多语言下标: {} !", index1));
    return "";
  }
  // Entries count from 1 but the vector from 0: entry 1 is element 0, and entry 0 gives -1, which
  // the range check rejects.
  const int k = index2 - 1;
  if (k < 0 || k >= static_cast<int>(section->size())) {
    engine::Log::Error(fmt::format("第二个语言下标越界: {}-{} !", index1, index2));
    return "";
  }
  const std::string& text = (*section)[static_cast<size_t>(k)];
  // Without arguments the text is returned as it stands, so placeholders such as {0} stay visible.
  if (pObjects.empty()) return text;
  return CompositeFormat(text, pObjects);
}

std::string LanguageMgr::GetTranstion(const std::vector<int>& languageArray, std::span<const FormatArg> pObjects) {
  if (languageArray.empty()) {
    engine::Log::Error("数组为空");
    return "";
  }
  if (languageArray.size() != 2) return "";
  return GetTranstion(languageArray[0], languageArray[1], pObjects);
}

// Returns a copy of the whole section, or an empty list when the table or section is missing;
// unlike GetTranstion it logs nothing.
std::vector<std::string> LanguageMgr::GetLanguageArr(int index) {
  const auto& data = State().languageData;
  if (!data) return {};
  auto it = data->_languageData.find(index);
  return it == data->_languageData.end() ? std::vector<std::string>{} : it->second;
}

void LanguageMgr::BindText(const engine::Object* control, std::function<std::string()> fill) {
  Store(State().allUiTextDic, control, std::move(fill));
}

void LanguageMgr::BindAction(const engine::Object* control, std::function<void()> action) {
  Store(State().allUiTextDic2, control, std::move(action));
}

void LanguageMgr::RefillText(const engine::Object* control) {
  for (const auto& b : State().allUiTextDic)
    if (b.id == control->GetInstanceID() && b.control.get()) {
      // Copied because the refill may bind controls itself, which can move the list or replace
      // this very function while it runs. Returning right after also avoids using the loop's
      // iterator again.
      auto fill = b.fn;
      fill();
      return;
    }
}

size_t LanguageMgr::BindingCount() { return State().allUiTextDic.size() + State().allUiTextDic2.size(); }

// Turns all arguments into strings: index pairs are looked up in the current table, strings pass
// unchanged and other values use ToString. Order is kept, so {0} still means the first argument.
std::vector<FormatArg> LanguageMgr::ResolveArgs(const std::vector<LanguageArg>& pObjects) {
  std::vector<FormatArg> out;
  out.reserve(pObjects.size());
  for (const LanguageArg& arg : pObjects) {
    if (const auto* pair = std::get_if<std::vector<int>>(&arg.value())) {
      out.emplace_back(GetTranstion(*pair));
      continue;
    }
    const FormatArg& value = std::get<FormatArg>(arg.value());
    if (std::holds_alternative<std::string>(value.value())) out.push_back(value);
    else out.emplace_back(value.ToString());
  }
  return out;
}

void LanguageMgr::ChangeLanguage() {
  // The table must be replaced first, since the bindings read it as they run. The load name comes
  // from PhoneLanguageMgr, so the new language has to be set there before this call.
  Init();
  RefreshBindings();
  const auto fonts = GlobalFunction::AllText();
  for (const auto& f : fonts)
    if (AutoSetFont* font = f.get()) font->SetFontByID(0);
}

void LanguageMgr::RefreshBindings() {
  // Copies: a refill may bind further controls.
  const auto texts = State().allUiTextDic;
  for (const auto& b : texts)
    if (b.control.get()) b.fn();
  // Copied only after the texts have run, so an action bound during a text refill is already part
  // of this pass. For a control in both lists the action runs last and its text stays.
  const auto actions = State().allUiTextDic2;
  for (const auto& b : actions)
    if (b.control.get()) b.fn();

}

}  // namespace Korvel
