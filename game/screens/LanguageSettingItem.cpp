#include "game/screens/LanguageSettingItem.h"

#include "engine/time/Routine.h"
#include "game/core/language/AutoSetFont.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"

namespace Korvel {

namespace {
// The name's font once more a moment later: a font set while the entry was
// being made may be replaced by the text's own start-up.
engine::Routine SetFontLater(engine::Ref<LanguageSettingItem> item) {
  co_await engine::WaitForSeconds{0.1f};
  if (LanguageSettingItem* i = item.get()) i->LaterSetFont();
}
}  // namespace

void LanguageSettingItem::Init(PlayerProfileAndSettingsPanel* gameSetting, const LanguageConfig_PropertyBase& property) {
  languageID = property.ID;
  if (engine::Text* t = countryNameText.get()) t->text = property.CountryName;
  FlashItem();
  // Run by the screen: the entry may not be shown yet.
  if (gameSetting) gameSetting->StartCoroutine(SetFontLater(engine::Ref<LanguageSettingItem>(this)));
  if (engine::Button* b = selectBtn.get(); b && !wired_) {
    wired_ = true;
    b->onClick.AddListener([this, gameSetting, property] {
      gameSetting->OnSelectClick(property);
      if (curSelectBG) curSelectBG->SetActive(true);
    });
  }
}

void LanguageSettingItem::FlashItem() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (curSelectBG) curSelectBG->SetActive(save && languageID == save->playerGameLanguageID);
  LaterSetFont();
}

void LanguageSettingItem::LaterSetFont() {
  engine::Text* t = countryNameText.get();
  if (AutoSetFont* font = t ? t->gameObject()->GetComponent<AutoSetFont>() : nullptr) font->SetFontByID(languageID);
}

void LanguageSettingItem::HideSelectBG() {
  if (curSelectBG) curSelectBG->SetActive(false);
}

}  // namespace Korvel
