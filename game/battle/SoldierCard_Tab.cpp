/*
 * Paints one catalogue card from a table row and an optional save record, and passes clicks on an
 * owned card to the catalogue panel. OnInit keeps pointers to both, and RefreshItem and Click read
 * those same pointers later, so a tab can be bound to another card without new wiring.
 */
#include "game/battle/SoldierCard_Tab.h"

#include "game/battle/SoldierCatalogPanel.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/SoldierCardData.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

void SoldierCard_Tab::Fields(SoldierCard_Tab& t, engine::FieldIO& io) {
  io("bgImg", t.bgImg);
  io("click_btn", t.click_btn);
  io("icon_img", t.icon_img);
  io("name_text", t.name_text);
  io("unlock_obj", t.unlock_obj);
  io("name_outline", t.name_outline);
  io("tips_obj", t.tips_obj);
}

// Runs from Start and from OnInit, whichever comes first. The flag stops a second listener, which
// would run Click twice per press; without a button it stays false, so a later call tries again.
void SoldierCard_Tab::Wire() {
  if (wired_ || !click_btn) return;
  wired_ = true;
  click_btn->onClick.AddListener([this] { Click(); });
}

// The row's address is kept, so the row must outlive the tab's use of it.
void SoldierCard_Tab::OnInit(const TacticalDossier_PropertyBase& _proper, SoldierCardData* data) {
  Wire();
  car_proper = &_proper;
  carData = data;
  SetShown(tips_obj, data && !data->receiveAward);
  if (data) {
    FunctionMerge::SoldierIcon(icon_img.get(), _proper.HalfBodyIcon);
    SetShown(unlock_obj, false);
    SetText(name_text, LanguageMgr::GetTranstion(_proper.HeroName));
    // Sprites count from 0 and rarities from 1: rarity 3 shows sprite 2.
    if (bgImg) bgImg->SetSprite(_proper.Rarity - 1);
  } else {
    // The picture and frame stay as they were: the cover hides them.
    SetShown(unlock_obj, true);
    SetText(name_text, "<color=#776F82>" + LanguageMgr::GetTranstion(49, 4) + "</color>");
  }
  if (name_outline) name_outline->setEnabled(data != nullptr);
}

// Repaints from the stored record without looking it up again, so a locked tab stays locked until
// OnInit gets a record.
void SoldierCard_Tab::RefreshItem() {
  if (car_proper) OnInit(*car_proper, carData);
}

void SoldierCard_Tab::Click() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  // A locked card still gives the click sound but opens nothing.
  if (!carData || carData->id <= 0) return;
  auto* catalogue = FunctionMerge::GetUI<ManagerCatalogPanel>();
  if (catalogue && catalogue->soldierRolePanel) catalogue->soldierRolePanel->ClickCard(carData, this);
}

}  // namespace Korvel
