/*
 * Fills a tooltip from a currency's table row or from a free text and closes it on later input.
 * Both Init forms set show and note the opening frame, which Update compares with the current one.
 * Only the free text form counts lines and resizes the background.
 */
#include "game/screens/resgain/CurrencyDescription.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

void CurrencyDescription::Init(int32_t id) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  const ResMoney_PropertyBase& row = ResMoney_DataGetter::GetDataByID(id);
  if (name_Text) name_Text->text = LanguageMgr::GetTranstion(row.Name);
  if (desc_Text) desc_Text->text = LanguageMgr::GetTranstion(row.Des);
  SetTextColor(row.Quality);
  show = true;
  shownFrame_ = engine::Time::frameCount();
}

// Wraps the text already in the name control, so Init must set the name first. Quality 1 to 4
// picks entries 0 to 3; other values leave the name as it is.
void CurrencyDescription::SetTextColor(int32_t colorIndex) {
  static constexpr const char* kColors[] = {"<color=#44E025>", "<color=#26B1DF>", "<color=#A759CC>", "<color=#FFD83D>"};
  if (colorIndex < 1 || colorIndex > 4 || !name_Text) return;
  name_Text->text = kColors[colorIndex - 1] + name_Text->text + "</color>";
}

CurrencyDescription::BgShape CurrencyDescription::ShapeFor(int n) {
  switch (n) {
    case 1: case 2: return {80, -0.6f};
    case 3: return {100, -0.5f};
    case 4: return {130, -0.4f};
    case 5: return {150, -0.3f};
    // Longer texts grow by 20 in height and 0.1 in pivot per line: six lines give 170 and -0.2,
    // seven give 190 and -0.1.
    default: return {n * 20.0f + 50, (n - 5) * 0.1f - 0.3f};
  }
}

void CurrencyDescription::Init(const std::string& desc) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (desc_Text) desc_Text->text = desc;
  show = true;
  shownFrame_ = engine::Time::frameCount();
  if (!desc_Text) return;
  // Layout and width are measured on the first call and reused by later ones.
  if (!textSettings) {
    textSettings = desc_Text->layoutSettings();
    auto* rect = dynamic_cast<engine::RectTransform*>(desc_Text->transform());
    textWidth = rect ? rect->rect().width : 0;
  }
  const BgShape shape = ShapeFor(engine::TextLayout::LineCount(desc, textWidth, *textSettings));
  if (engine::RectTransform* bg = TipsBg_Trans.get()) {
    bg->setSizeDelta({bg->sizeDelta().x, shape.height});
    bg->setPivot({0.5f, shape.pivotY});
  }
}

void CurrencyDescription::Update() {
  // The press that opened the tooltip can still be down in this frame, and anyKey would close it
  // at once.
  if (!show || engine::Time::frameCount() == shownFrame_) return;
  if (engine::Input::anyKey() || engine::Input::touchCount() > 0) {
    show = false;
    FunctionMerge::Despawn(gameObject());
  }
}

}  // namespace Korvel
