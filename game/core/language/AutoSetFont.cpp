/*
 * Picks a font by language id and puts it on the text control beside this component. Start adds
 * the component to the shared AllText list, through which LanguageMgr::ChangeLanguage later
 * reaches it to set the font again.
 */
#include "game/core/language/AutoSetFont.h"

#include "game/core/assets/AssetMgr.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/PhoneLanguageMgr.h"

namespace Korvel {

void AutoSetFont::Start() {
  GlobalFunction::AllText().emplace_back(this);
  // Must come before SetFontByID, which returns without doing anything while text is unset.
  text = GetComponent<engine::Text>();
  SetFontByID(Normal ? 1 : 0);
}

// Several languages share one font, and an id not listed gets NormalFont: id 4 gives JP_KR_Font,
// while ids 1 and 2 both give NormalFont.
std::shared_ptr<engine::Font> AutoSetFont::FontForLanguage(int languageID) {
  AssetMgr* assets = AssetMgr::Ins();
  switch (languageID) {
    case 3: case 4: case 7: return assets->JP_KR_Font;
    case 5: return assets->Germania_Font;
    case 6: return assets->French_Font;
    case 8: case 9: case 15: case 18: case 20: return assets->ES_FR_Font;
    case 11: return assets->Thai_Font;
    default: return assets->NormalFont;
  }
}

void AutoSetFont::SetFontByID(int languageID) {
  engine::Text* control = text.get();
  if (!control) return;
  if (languageID == 0) languageID = PhoneLanguageMgr::CurrentLanguageID();
  std::shared_ptr<engine::Font> font = FontForLanguage(languageID);
  // Assigns only on a real change, so setting the same language again leaves the control
  // untouched.
  if (control->font != font) control->font = font;
}

}  // namespace Korvel

#include "engine/templates/ComponentRegistry.h"

namespace Korvel {
namespace {
// Templates name the component and set its Normal switch.
const bool kRegistered = [] {
  engine::ComponentRegistry::Register<AutoSetFont>(
      "AutoSetFont", [](AutoSetFont& f, engine::FieldIO& io) { io("Normal", f.Normal); });
  return true;
}();
}  // namespace
}  // namespace Korvel
